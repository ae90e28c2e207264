// Plays one sequence at a time, a tick a frame, and calls back when it has reached its end.
#pragma once

#include <memory>

#include "core/flow/action_sequencer.h"
#include "platform/scene/component.h"

namespace Sequencing {

class ActionSequencePlayer : public Component {
 public:
  using EndCallback = Delegate<void(const std::shared_ptr<IActionSequence>&)>;

  bool IsPlaying() const { return _sequencer.IsPlaying(); }

  // Cuts off the run in progress and enters the first step. `onEnd` comes in the frame that ends the run,
  // never for a run that was stopped, and may play the next.
  void Play(std::shared_ptr<IActionSequence> sequenceData, EndCallback onEnd = {});
  void PlayCutscene(std::shared_ptr<IActionSequence> sequenceData, EndCallback onEnd = {}) {
    Play(std::move(sequenceData), std::move(onEnd));
  }
  void Stop();

 private:
  void OnUpdate() override { _sequencer.Tick(); }
  Routine PlayInternal(std::shared_ptr<IActionSequence> sequenceData, EndCallback onEnd);

  ActionSequencer _sequencer;
  // Counts stops. A routine handle would not do: a first step may stop its run before there is one.
  int _stops = 0;
};

}  // namespace Sequencing
