/*
 * Gives the results by which a cutscene waits, branches or nests. Waiting steps answer Running
 * until their time or job is over, while the branching and embedding steps hand over a list of
 * other steps through Expand.
 */
#include "tasks/cutscenes/flow_actions.h"

#include "core/services/service.h"
#include "platform/base/log.h"
#include "platform/time/time.h"
#include "tasks/cutscenes/cutscene_service.h"
#include "tasks/progression_service.h"

namespace Orvia::Cutscene {

void ActionSequenceAsset::Preview() {
  Framework::Service::Try<Services::ICutsceneService>(
      [this](auto& cutscenes) { cutscenes.PlayCutscene(shared_from_this(), {}); });
}

namespace Actions {

ExecutionStatus DelaySequenceAction::OnExecute() {
  // Checked after adding, so a delay ends on the first frame that reaches it: 0.5 s at 0.2 s a
  // frame succeeds on the third call, at 0.6.
  _elapsedTimeSec += Time::Delta();
  return _elapsedTimeSec >= durationSec ? ExecutionStatus::Success : ExecutionStatus::Running;
}

ExecutionStatus LoggerSequenceAction::OnExecute() {
  Log::Write(Log::Level::Error, message);
  return ExecutionStatus::Success;
}

ExecutionStatus JobSequenceAction::Execute() {
  return job->IsRunning() ? ExecutionStatus::Running : ExecutionStatus::Success;
}

Sequencing::StepList ConditionAction::Select() const {
  const Sequencing::Step& branch = SelectInternal() ? yes : no;
  // A null branch becomes an empty list, so that no null step gets into the sequence.
  return branch ? Sequencing::StepList{branch} : Sequencing::StepList{};
}

bool IsTaskCompletedConditionAction::EvaluateCondition() const {
  const auto asked = task.lock();
  // A task that no longer exists counts as not completed, which selects the `no` branch.
  return asked && Framework::Service::Get<Services::IProgressionService>()->HasCompletedTask(*asked);
}

std::optional<Sequencing::StepList> EmbeddedCutsceneAction::Expand() {
  return _action ? _action->Steps() : Sequencing::StepList{};
}

}  // namespace Actions
}  // namespace Orvia::Cutscene
