// Which of the village's tasks are open and which are done.
#pragma once

#include <string>
#include <vector>

#include "tasks/task_save_data.h"

namespace Orvia::Services::Tasks {

// Tasks go by their full name, "TASK_REPAIRSHED".
class ITasksService {
 public:
  virtual ~ITasksService() = default;

  // Those that can be done now, in the player's chapter.
  virtual std::vector<std::string> ActiveTasks() const = 0;
  virtual const std::vector<CompletedTaskInfo>& CompletedTasks() const = 0;
  virtual int ChapterCount() const = 0;
  int ActiveTaskCount() const { return static_cast<int>(ActiveTasks().size()); }
  virtual void MarkTaskDone(const std::string& taskId, int choiceIndex) = 0;
};

}  // namespace Orvia::Services::Tasks
