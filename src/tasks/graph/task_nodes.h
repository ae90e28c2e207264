// What a chapter's graph is made of. A wire from one node to another says that the second waits for the
// first.
#pragma once

#include <vector>

#include "tasks/graph/task_definition_asset.h"

namespace Tasks {

struct GraphNode {
  virtual ~GraphNode() = default;

  // In the order of wiring. The graph owns them.
  std::vector<const GraphNode*> input;
  std::vector<const GraphNode*> output;
};

struct BeginNode final : GraphNode {};
struct EndNode final : GraphNode {};

struct TaskDependencyNode : GraphNode {
  virtual TaskList GetTasks() const = 0;
  TaskList GetDependencies() const { return TasksOf(input); }
  TaskList GetNextTasks() const { return TasksOf(output); }

  // Of each in turn, with repeats.
  static TaskList TasksOf(const std::vector<const GraphNode*>& nodes);
};

struct SingleNode final : TaskDependencyNode {
  explicit SingleNode(Task task) : task(std::move(task)) {}
  TaskList GetTasks() const override { return {task}; }

  Task task;
};

// Tasks that open together, and are all waited for.
struct AllNode final : TaskDependencyNode {
  explicit AllNode(TaskList tasks = {}) : tasks(std::move(tasks)) {}
  TaskList GetTasks() const override { return tasks; }

  TaskList tasks;
};

// Passes on whatever is wired into it. It must be listed after the nodes that it gathers.
struct JoinNode final : TaskDependencyNode {
  TaskList GetTasks() const override { return GetDependencies(); }
};

}  // namespace Tasks
