/*
 * Answers which tasks wait for which by following the wires between nodes. Nodes are added and
 * connected first; Load then walks down from the begin node and fills two maps, by id and by task,
 * which the lookups read. Searches for a node or for the next tasks read the wiring itself and do
 * not depend on those maps.
 */
#include "tasks/graph/task_dependency_graph_asset.h"

#include <algorithm>
#include <queue>

#include "platform/base/log.h"

namespace Tasks {
namespace {

void Append(TaskList& list, const TaskList& more) { list.insert(list.end(), more.begin(), more.end()); }

// Compares pointers, so two definitions with the same id still count as different tasks.
bool Holds(const TaskList& list, const Task& task) { return std::ranges::find(list, task) != list.end(); }

}  // namespace

TaskList WithoutRepeats(const TaskList& tasks) {
  TaskList distinct;
  for (const Task& task : tasks) {
    if (!Holds(distinct, task)) distinct.push_back(task);
  }
  return distinct;
}

TaskList TaskDependencyNode::TasksOf(const std::vector<const GraphNode*>& nodes) {
  TaskList tasks;
  for (const GraphNode* node : nodes) {
    // A begin node holds no tasks, so a task wired only to it has an empty list of dependencies
    // and is open from the start.
    if (const auto* holder = dynamic_cast<const TaskDependencyNode*>(node)) Append(tasks, holder->GetTasks());
  }
  return tasks;
}

void TaskDependencyGraphAsset::Connect(GraphNode& first, GraphNode& then) {
  first.output.push_back(&then);
  then.input.push_back(&first);
}

void TaskDependencyGraphAsset::Load() {
  for (const Task& task : WithoutRepeats(AllTasks())) {
    if (_cachedDependencies.contains(task)) {
      Log::Error("Duplicate node with task `{}`", task->TaskId());
      continue;
    }
    // Ids must be unique within a graph. On a clash the load ends, and the clashing task and those
    // after it get no dependencies on record.
    if (!_tasksById.emplace(task->TaskId(), task).second) {
      return Log::Error("Two tasks of one chapter are called {}", task->TaskId());
    }
    _cachedDependencies[task] = FindNodeContainingTask(task)->GetDependencies();
  }
}

TaskList TaskDependencyGraphAsset::AllTasks() const {
  const auto* begin = FindNode<BeginNode>();
  return begin ? TraverseBreadthDown(*begin) : TaskList{};
}

bool TaskDependencyGraphAsset::FindTaskById(std::string_view taskId, Task& task) const {
  const auto entry = _tasksById.find(taskId);
  // An unknown id also clears the caller's task, so an earlier value cannot linger there.
  task = entry != _tasksById.end() ? entry->second : nullptr;
  return task != nullptr;
}

const TaskList* TaskDependencyGraphAsset::FindDependencies(const Task& task) const {
  const auto entry = _cachedDependencies.find(task);
  // An empty list means a loaded task that waits for nothing, which is not the same as null.
  return entry != _cachedDependencies.end() ? &entry->second : nullptr;
}

TaskList TaskDependencyGraphAsset::FindDependenciesDeep(const Task& task) const {
  const TaskList* direct = FindDependencies(task);
  if (!direct) return {};
  TaskList all;
  for (const Task& dependency : *direct) {
    all.push_back(dependency);
    // The recursion ends because the graph has no cycle. If C waits for A and B, and both wait for
    // R, the list grows to A, R, B, R and comes back as A, R, B.
    Append(all, FindDependenciesDeep(dependency));
  }
  return WithoutRepeats(all);
}

TaskList TaskDependencyGraphAsset::FindNextTask(const Task& task) const {
  const TaskDependencyNode* holder = FindNodeContainingTask(task);
  return holder ? holder->GetNextTasks() : TaskList{};
}

const TaskDependencyNode* TaskDependencyGraphAsset::FindNodeContainingTask(const Task& task) const {
  // The first holder in listing order wins. A join reports the tasks it gathers as its own, so if
  // it were listed before their nodes, a task would be given the join's inputs as dependencies and
  // would wait for itself.
  return FindNode<TaskDependencyNode>([&](const auto& node) { return Holds(node.GetTasks(), task); });
}

TaskDependencyGraphAsset::Nodes TaskDependencyGraphAsset::BreadthFirstSearchDown(
    const GraphNode& root, const std::function<bool(const GraphNode&)>& criteria) {
  Nodes found;
  // No node is marked as visited. With A and B both wired to C, a walk from the node before them
  // finds A, B, C, C, and all that lies below C twice as well. A cycle would keep the queue from
  // ever emptying.
  for (std::queue<const GraphNode*> waiting({&root}); !waiting.empty(); waiting.pop()) {
    const GraphNode* node = waiting.front();
    if (criteria(*node)) found.push_back(node);
    for (const GraphNode* next : node->output) waiting.push(next);
  }
  return found;
}

TaskList TaskDependencyGraphAsset::TraverseBreadthDown(const GraphNode& node) {
  return TaskDependencyNode::TasksOf(BreadthFirstSearchDown(node, [](const GraphNode&) { return true; }));
}

TaskList TaskDependencyGraphAsset::TraverseDepthDown(const GraphNode& node) {
  TaskList tasks;
  // Unlike the breadth-first walk, this leaves out the tasks of the starting node and goes on only
  // through nodes that hold tasks.
  for (const TaskDependencyNode* next : EnumerateOutputNodes(node)) {
    Append(tasks, next->GetTasks());
    Append(tasks, TraverseDepthDown(*next));
  }
  return tasks;
}

std::vector<const TaskDependencyNode*> TaskDependencyGraphAsset::EnumerateOutputNodes(const GraphNode& node) {
  std::vector<const TaskDependencyNode*> holders;
  for (const GraphNode* next : node.output) {
    if (const auto* holder = dynamic_cast<const TaskDependencyNode*>(next)) holders.push_back(holder);
  }
  return holders;
}

}  // namespace Tasks
