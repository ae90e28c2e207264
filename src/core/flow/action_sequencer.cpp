#include "core/flow/action_sequencer.h"

#include <algorithm>
#include <stdexcept>

namespace Sequencing {

using enum ExecutionStatus;

void ActionSequencer::Clear() {
  ++_run;
  _entries.clear();
}

void ActionSequencer::Add(Step node) {
  if (node) _entries.push_back({std::move(node)});
}

void ActionSequencer::AddRange(const StepList& nodes) {
  StepList enclosing;
  AddExpanded(nodes, enclosing);
}

void ActionSequencer::AddExpanded(const StepList& nodes, StepList& enclosing) {
  for (const Step& node : nodes) {
    const std::optional<StepList> expansion = node ? node->Expand() : std::nullopt;
    if (!expansion) {
      Add(node);
      continue;
    }
    if (std::ranges::count(enclosing, node) > 0) throw std::invalid_argument("A sequence embeds itself.");
    enclosing.push_back(node);
    AddExpanded(*expansion, enclosing);
    enclosing.pop_back();
  }
}

void ActionSequencer::Start() {
  _isPlaying = true;
  _hasEnded = false;
  // Whoever starts a run may count on its not ending inside this call.
  if (!_entries.empty()) Tick();
}

void ActionSequencer::Tick() {
  if (!_isPlaying) return;
  for (size_t index = 0; index < _entries.size(); ++index) {
    if (!Advance(index)) return;
  }
  OnSequenceEnded();
}

bool ActionSequencer::Advance(size_t index) {
  // A copy: the step may load another run from inside any of its calls.
  const auto [step, status] = _entries[index];
  const int run = _run;

  if (status == Pending) {
    _entries[index].status = Running;
    step->Enter();
    return false;
  }
  if (status != Running) return true;

  const ExecutionStatus result = step->Execute();
  if (run != _run) return false;
  _entries[index].status = result;
  if (result != Success && result != Failure) return false;

  step->Exit();
  return run == _run;
}

void ActionSequencer::Stop() {
  _isPlaying = false;
  _hasEnded = false;
  const int run = ++_run;
  for (size_t index = 0; run == _run && index < _entries.size(); ++index) {
    const auto [step, status] = _entries[index];
    if (status != Running) continue;
    _entries[index].status = Failure;
    step->Exit();
  }
}

void ActionSequencer::OnSequenceEnded() {
  _isPlaying = false;
  _hasEnded = true;
  Ended(*this);
}

}  // namespace Sequencing
