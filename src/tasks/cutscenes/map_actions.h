// The steps of a cutscene that act on the map and its screens.
#pragma once

#include <string>

#include "core/flow/sequence_action.h"
#include "tasks/graph/task_definition_asset.h"

namespace Orvia::Cutscene::Actions {

using Sequencing::ExecutionStatus;

// Breaks a statue, and then draws back a fog.
class ChapterRevealAction : public Sequencing::SequenceAction {
 public:
  ChapterRevealAction(std::string statueName, std::string fogName)
      : statueName(std::move(statueName)), fogName(std::move(fogName)) {}

  void OnDone() { _status = ExecutionStatus::Success; }

  std::string statueName;
  std::string fogName;

 private:
  void OnEnter() override;
  ExecutionStatus OnExecute() override { return _status; }

  ExecutionStatus _status = ExecutionStatus::Invalid;
};

class CutsceneDialogueAction : public Sequencing::SequenceAction {
 public:
  explicit CutsceneDialogueAction(std::string dialogueId) : dialogueId(std::move(dialogueId)) {}

  std::string dialogueId;

 private:
  void OnEnter() override;
  ExecutionStatus OnExecute() override;
};

class FollowOrviaToAction : public Sequencing::SequenceAction {
 public:
  explicit FollowOrviaToAction(std::string targetName) : _targetName(std::move(targetName)) {}

  void OnArrived() { _completed = true; }

 private:
  void OnEnter() override;
  ExecutionStatus OnExecute() override;

  std::string _targetName;
  bool _completed = false;
};

class HideMapObject : public Sequencing::SequenceAction {
 public:
  explicit HideMapObject(const ::Tasks::Task& task) : _task(task) {}

 private:
  void OnEnter() override;
  ExecutionStatus OnExecute() override { return ExecutionStatus::Success; }

  // Weak, as a task's own cutscene may hide it.
  std::weak_ptr<const ::Tasks::TaskDefinitionAsset> _task;
};

class PromptPlayerForNameAction : public Sequencing::SequenceAction {
 private:
  void OnEnter() override;
  ExecutionStatus OnExecute() override;
};

// Opens the task's chest, and lasts until that has been put away.
class TaskRewardAction : public Sequencing::SequenceAction {
 public:
  explicit TaskRewardAction(::Tasks::Task task) : _task(std::move(task)) {}

  std::string GetRewardChestType() const;

 private:
  void OnEnter() override;
  ExecutionStatus OnExecute() override;

  ::Tasks::Task _task;
  bool _rewarding = false;
};

}  // namespace Orvia::Cutscene::Actions
