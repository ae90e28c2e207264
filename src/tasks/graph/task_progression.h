// From the chapters' graphs and what has been done, the tasks that are open now.
#pragma once

#include "core/services/injection.h"
#include "tasks/graph/task_dependency_graph_asset.h"

namespace Orvia::Services::Tasks {

class ITasksService;

// Chapters count from 0 here. One that does not exist has no tasks.
class TaskProgression : public Component {
 public:
  using Graph = ::Tasks::TaskDependencyGraphAsset;

  int ChapterCount() const { return static_cast<int>(_chapterTaskUnlockSequence.size()); }
  bool FindTaskById(int chapterIndex, std::string_view taskId, ::Tasks::Task& task) const;
  // With repeats.
  ::Tasks::TaskList EnumerateTasks(int chapterIndex) const;
  // Of the tasks that stand on the map.
  int GetTotalPageCount(int chapterIndex) const;
  ::Tasks::TaskList EnumerateAvailableTasks(int chapterIndex) const;
  static ::Tasks::TaskList EnumerateAvailableTasks(const Graph& dependencyGraph,
                                                   const std::vector<std::string>& completedTasksIds);

  std::vector<std::shared_ptr<const Graph>> _chapterTaskUnlockSequence;

 private:
  void OnWake() override;
  const Graph* GraphOf(int chapterIndex) const;

  Ref<ITasksService> _tasksService;
  INJECTED_SERVICES(_tasksService)
};

}  // namespace Orvia::Services::Tasks
