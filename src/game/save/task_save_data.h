// The tasks' part of the save.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/extensions/text.h"
#include "game/save/unknown_keys.h"

struct CompletedTaskInfo {
  CompletedTaskInfo(std::string taskId, int choiceIndex)
      : ChoiceIndex(choiceIndex), TaskID(std::move(taskId)) {}

  int ChoiceIndex;     // of the building; -1 for a task that offers no choice
  std::string TaskID;  // with its "TASK_" prefix

  std::string ToString() const { return TaskID + ":[" + std::to_string(ChoiceIndex) + "]"; }
  bool operator==(const CompletedTaskInfo& other) const {
    return ChoiceIndex == other.ChoiceIndex && Extensions::EqualsIgnoringCase(TaskID, other.TaskID);
  }
};

namespace Orvia {

// Neither list holds anything twice.
struct TaskSaveData {
  std::vector<CompletedTaskInfo> completedTasks;
  std::vector<std::string> activeTasks;
  UnknownKeys unknownKeys;
};

}  // namespace Orvia
