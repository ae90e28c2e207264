/*
 * Builds a small graph by hand, with two branches that meet in a join before a last task. The
 * tests check what the graph lists for it, and then which tasks TaskProgression opens for a given
 * list of finished ones.
 */
#include <gtest/gtest.h>

#include "tasks/graph/task_progression.h"

namespace {

using namespace Tasks;
using Ids = std::vector<std::string>;

Ids IdsOf(const TaskList& tasks) {
  Ids ids;
  for (const Task& task : tasks) ids.push_back(task->TaskId());
  return ids;
}

// The well and the lamps in either order, and then tea.
struct TaskGraph : testing::Test {
  TaskGraph() {
    auto& begin = graph.AddNode<BeginNode>();
    auto& first = graph.AddNode<SingleNode>(well);
    auto& second = graph.AddNode<SingleNode>(lamps);
    auto& join = graph.AddNode<JoinNode>();
    auto& last = graph.AddNode<SingleNode>(tea);
    for (SingleNode* branch : {&first, &second}) {
      graph.Connect(begin, *branch);
      graph.Connect(*branch, join);
    }
    graph.Connect(join, last);
    graph.Connect(last, graph.AddNode<EndNode>());
    graph.Load();
  }

  Task well = std::make_shared<TaskDefinitionAsset>("WELL");
  Task lamps = std::make_shared<TaskDefinitionAsset>("LAMPS");
  Task tea = std::make_shared<TaskDefinitionAsset>("TEA");
  TaskDependencyGraphAsset graph;
};

TEST_F(TaskGraph, AJoinPassesOnWhatItGathers) {
  // Three tasks come out as eight entries, so whoever counts or sums over AllTasks has to drop the
  // repeats.
  EXPECT_EQ(IdsOf(graph.AllTasks()), (Ids{"WELL", "LAMPS", "WELL", "LAMPS", "WELL", "LAMPS", "TEA", "TEA"}));
  EXPECT_EQ(IdsOf(graph.FindDependenciesDeep(tea)), (Ids{"WELL", "LAMPS"}));
  // What follows WELL is the join, which answers with the tasks it gathers and not with TEA behind
  // it.
  EXPECT_EQ(IdsOf(graph.FindNextTask(well)), (Ids{"WELL", "LAMPS"}));
  EXPECT_TRUE(graph.FindDependencies(well)->empty());
}

TEST_F(TaskGraph, ATaskOpensOnceAllBeforeItAreDone) {
  // Finished tasks are matched by their exact id with TASK_ in front, in any order. In the second
  // row the wrong case, the bare id and an unknown task therefore open nothing new.
  const std::pair<Ids, Ids> doneAndOpen[] = {
      {{}, {"WELL", "LAMPS"}},
      {{"task_well", "WELL", "TASK_ELSEWHERE"}, {"WELL", "LAMPS"}},
      {{"TASK_WELL"}, {"LAMPS"}},
      {{"TASK_LAMPS", "TASK_WELL"}, {"TEA"}},
      {{"TASK_LAMPS", "TASK_WELL", "TASK_TEA"}, {}},
  };
  for (const auto& [done, open] : doneAndOpen) {
    EXPECT_EQ(IdsOf(Orvia::Services::Tasks::TaskProgression::EnumerateAvailableTasks(graph, done)), open);
  }
}

}  // namespace
