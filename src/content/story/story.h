// The village's story, read once from assets/data/story.json (docs/story.md).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tasks/graph/task_dependency_graph_asset.h"

class Json;

struct Story {
  struct Chapter {
    std::shared_ptr<const Tasks::TaskDependencyGraphAsset> graph;
    Tasks::TaskList tasks;
    // The figure that sleeps on its plinth until the last of those is done.
    std::string keeper;
  };

  static const Story& Shipped();
  // Throws, with the name at fault, for anything that the story mentions and does not have.
  static Story Read(const Json& document);

  // The sprite of a task's "before", "after", "a", "b" or "c".
  static std::string Drawing(const Tasks::TaskDefinitionAsset& task, std::string_view look);
  // A task with one "after" is a repair; any other offers a choice of buildings.
  static bool IsRepair(const Tasks::TaskDefinitionAsset& task);

  // The names by which cutscenes find things on the map. Chapters count from 1.
  static std::string RuinName(const Tasks::TaskDefinitionAsset& task) { return "Ruin_" + task.TaskId(); }
  static std::string StatueName(int chapter);

  std::shared_ptr<Sequencing::IActionSequence> intro;
  std::vector<Chapter> chapters;
};
