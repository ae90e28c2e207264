// One task of the village, and what is played when it is done.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/flow/sequence_action.h"

namespace Tasks {

// A task's id is "WELL". Its name, by which the save, the map and the table of prices know it, is
// "TASK_WELL".
inline constexpr std::string_view kTaskNamePrefix = "TASK_";

class TaskDefinitionAsset {
 public:
  using Sequence = std::shared_ptr<Sequencing::IActionSequence>;

  explicit TaskDefinitionAsset(std::string id) : _id(std::move(id)) {}

  const std::string& TaskId() const { return _id; }
  std::string TaskName() const { return std::string(kTaskNamePrefix) + _id; }
  // Null for a task that has nothing to say.
  Sequence Cutscene() const { return _customCutscene ? _customCutscene : _defaultCutscene; }

  Sequence GenerateDefaultCutscene() const;
  void CacheDefaultCutscene();
  // For developers, on the map.
  void PreviewCutscene() const;

  std::string _defaultDialogueTerm;
  Sequence _customCutscene;

 private:
  std::string _id;
  Sequence _defaultCutscene;
};

using Task = std::shared_ptr<const TaskDefinitionAsset>;
using TaskList = std::vector<Task>;

}  // namespace Tasks
