// The steps of a cutscene that only shape it: waits, branches and cutscenes within cutscenes.
#pragma once

#include <string>

#include "core/flow/job_scheduler.h"
#include "core/flow/sequence_action.h"
#include "tasks/graph/task_definition_asset.h"

namespace Orvia::Cutscene {

// A cutscene of the story.
class ActionSequenceAsset : public Sequencing::ActionSequence,
                            public std::enable_shared_from_this<ActionSequenceAsset> {
 public:
  // For developers.
  void Preview();
};

namespace Actions {

using Sequencing::ExecutionStatus;

class BlankAction : public Sequencing::SequenceAction {
 private:
  ExecutionStatus OnExecute() override { return ExecutionStatus::Success; }
};

class DelaySequenceAction : public Sequencing::SequenceAction {
 public:
  explicit DelaySequenceAction(float durationSec) : durationSec(durationSec) {}

  float durationSec;  // on the game clock

 private:
  void OnEnter() override { _elapsedTimeSec = 0; }
  ExecutionStatus OnExecute() override;

  float _elapsedTimeSec = 0;
};

class LoggerSequenceAction : public Sequencing::SequenceAction {
 public:
  explicit LoggerSequenceAction(std::string message) : message(std::move(message)) {}

  std::string message;

 private:
  ExecutionStatus OnExecute() override;
};

class JobSequenceAction : public Sequencing::ISequenceAction {
 public:
  void Enter() override { scheduler->QueueJob(job); }
  ExecutionStatus Execute() override;
  void Exit() override { job->Stop(); }

  Ref<Framework::Jobs::JobScheduler> scheduler;
  Ref<Framework::Jobs::IJob> job;
};

// Stands for one of two steps. The choice is made when the cutscene starts, not when it gets this far.
class ConditionAction : public Sequencing::SequenceAction {
 public:
  Sequencing::StepList Select() const;
  bool SelectInternal() const { return _debug ? _debugOption : EvaluateCondition(); }
  std::optional<Sequencing::StepList> Expand() override { return Select(); }

  // Either may be null.
  Sequencing::Step yes;
  Sequencing::Step no;
  // Forces the outcome to _debugOption.
  bool _debug = false;
  bool _debugOption = false;

 private:
  virtual bool EvaluateCondition() const = 0;
};

class IsTaskCompletedConditionAction : public ConditionAction {
 public:
  explicit IsTaskCompletedConditionAction(const ::Tasks::Task& task) : task(task) {}

  // Weak, as a task's own cutscene may ask after it.
  std::weak_ptr<const ::Tasks::TaskDefinitionAsset> task;

 private:
  bool EvaluateCondition() const override;
};

class EmbeddedCutsceneAction : public Sequencing::SequenceAction {
 public:
  using Sequence = std::shared_ptr<Sequencing::IActionSequence>;

  explicit EmbeddedCutsceneAction(Sequence action) : _action(std::move(action)) {}

  const Sequence& EmbeddedAction() const { return _action; }
  std::optional<Sequencing::StepList> Expand() override;

 private:
  Sequence _action;
};

}  // namespace Actions
}  // namespace Orvia::Cutscene
