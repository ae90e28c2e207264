// Which of a chapter's tasks waits for which. It has no cycle, and does not change once it is loaded.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "tasks/graph/task_nodes.h"

namespace Tasks {

// Keeps the first of each.
TaskList WithoutRepeats(const TaskList& tasks);

class TaskDependencyGraphAsset {
 public:
  using Nodes = std::vector<const GraphNode*>;

  template <class T, class... Args>
  T& AddNode(Args&&... args) {
    return static_cast<T&>(*_nodes.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  static void Connect(GraphNode& first, GraphNode& then);
  // Once the wiring is done.
  void Load();

  // Breadth first. A task comes once for each path to it, and again at each join that gathers it.
  TaskList AllTasks() const;
  bool FindTaskById(std::string_view taskId, Task& task) const;
  // Null for a task that was not loaded.
  const TaskList* FindDependencies(const Task& task) const;
  TaskList FindDependenciesDeep(const Task& task) const;
  TaskList FindNextTask(const Task& task) const;

  template <class T>
  const T* FindNode(const std::function<bool(const T&)>& query = {}) const {
    for (const auto& node : _nodes) {
      const auto* match = dynamic_cast<const T*>(node.get());
      if (match && (!query || query(*match))) return match;
    }
    return nullptr;
  }
  const TaskDependencyNode* FindNodeContainingTask(const Task& task) const;

  static Nodes BreadthFirstSearchDown(const GraphNode& root,
                                      const std::function<bool(const GraphNode&)>& criteria);
  static TaskList TraverseBreadthDown(const GraphNode& node);
  static TaskList TraverseDepthDown(const GraphNode& node);
  static std::vector<const TaskDependencyNode*> EnumerateOutputNodes(const GraphNode& node);

 private:
  std::vector<std::unique_ptr<GraphNode>> _nodes;
  std::map<Task, TaskList> _cachedDependencies;
  std::map<std::string, Task, std::less<>> _tasksById;
};

}  // namespace Tasks
