// Runs a list of steps, one at a time. A step that fails does not stop the run.
#pragma once

#include <vector>

#include "core/flow/sequence_action.h"
#include "platform/base/event.h"

namespace Sequencing {

class ActionSequencer {
 public:
  // Raised when a run reaches its end; not when it is stopped.
  Event<ActionSequencer&> Ended;

  // Forgets the steps without exiting any.
  void Clear();
  // Appends the step as it is.
  void Add(Step node);
  // Appends the steps, each expanded into those it stands for. Throws when one stands for itself.
  void AddRange(const StepList& nodes);

  // Enters the first step. A run without steps ends at the next tick.
  void Start();
  // A step's last Execute, its Exit and the next step's Enter share a tick; its Enter and first Execute never
  // do.
  void Tick();
  // Exits the running step.
  void Stop();

  bool IsPlaying() const { return _isPlaying; }
  bool HasEnded() const { return _hasEnded; }

 private:
  struct Entry {
    Step step;
    ExecutionStatus status = ExecutionStatus::Pending;
  };

  void AddExpanded(const StepList& nodes, StepList& enclosing);
  // True when the run may go on past this step in the same tick.
  bool Advance(size_t index);
  void OnSequenceEnded();

  std::vector<Entry> _entries;
  bool _isPlaying = false;
  bool _hasEnded = false;
  int _run = 0;  // changes with each stop, by which a tick sees that a step has cut its own run short
};

}  // namespace Sequencing
