#include "tasks/graph/task_progression.h"

#include <algorithm>

#include "tasks/tasks_service.h"
#include "tasks/village/task_object.h"

namespace Orvia::Services::Tasks {

using ::Tasks::Task;
using ::Tasks::TaskList;

// The service is not registered yet, but is found on this same object.
void TaskProgression::OnWake() { Framework::InjectServices(this); }

const TaskProgression::Graph* TaskProgression::GraphOf(int chapterIndex) const {
  if (chapterIndex < 0 || chapterIndex >= ChapterCount()) return nullptr;
  return _chapterTaskUnlockSequence[chapterIndex].get();
}

bool TaskProgression::FindTaskById(int chapterIndex, std::string_view taskId, Task& task) const {
  const Graph* graph = GraphOf(chapterIndex);
  return graph && graph->FindTaskById(taskId, task);
}

TaskList TaskProgression::EnumerateTasks(int chapterIndex) const {
  const Graph* graph = GraphOf(chapterIndex);
  return graph ? graph->AllTasks() : TaskList{};
}

// Each task once: the walk meets a task again on every further path to it and in every Join that gathers
// it, and a price paid once must be counted once.
int TaskProgression::GetTotalPageCount(int chapterIndex) const {
  int pages = 0;
  for (const Task& task : WithoutRepeats(EnumerateTasks(chapterIndex))) {
    const auto object = Vantu::TaskObject::findTaskObjectWithTask(task->TaskName());
    if (object) pages += object->pagesRequired;
  }
  return pages;
}

TaskList TaskProgression::EnumerateAvailableTasks(int chapterIndex) const {
  const Graph* graph = GraphOf(chapterIndex);
  if (!graph) return {};
  std::vector<std::string> completed;
  for (const CompletedTaskInfo& entry : _tasksService->CompletedTasks()) completed.push_back(entry.TaskID);
  return EnumerateAvailableTasks(*graph, completed);
}

TaskList TaskProgression::EnumerateAvailableTasks(const Graph& dependencyGraph,
                                                  const std::vector<std::string>& completedTasksIds) {
  const auto isDone = [&](const Task& task) {
    return std::ranges::find(completedTasksIds, task->TaskName()) != completedTasksIds.end();
  };
  TaskList available;
  for (const Task& task : WithoutRepeats(dependencyGraph.AllTasks())) {
    const TaskList* dependencies = dependencyGraph.FindDependencies(task);
    if (dependencies && !isDone(task) && std::ranges::all_of(*dependencies, isDone))
      available.push_back(task);
  }
  return available;
}

}  // namespace Orvia::Services::Tasks
