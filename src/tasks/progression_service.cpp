/*
 * Keeps milestones as objectives on the player, a task under its prefixed name, and copies the
 * player's chapter index into a property on each update.
 */
#include "tasks/progression_service.h"

#include "core/extensions/text.h"
#include "game/run.h"
#include "player/player.h"

namespace Orvia::Services {

namespace Game = Vantu::Game;

std::string ProgressionServiceProvider::ExpandTaskName(std::string_view name) {
  // Any prefix is trimmed before one is added, so "WELL" and "TASK_WELL" both give "TASK_WELL".
  return std::string(taskNamePrefix) + Extensions::TrimStart(name, taskNamePrefix);
}

void ProgressionServiceProvider::OnUpdate() { _chapterIndex = Game::Player().CurrentChapterIndex(); }

bool ProgressionServiceProvider::HasCompletedObjective(std::string_view objectiveId) const {
  return !Extensions::IsBlank(objectiveId) && Game::Player().hasCompletedObjective(objectiveId);
}

bool ProgressionServiceProvider::HasCompletedTask(const ::Tasks::TaskDefinitionAsset& task) const {
  return HasCompletedObjective(task.TaskName());
}

void ProgressionServiceProvider::CompleteObjective(std::string_view objectiveId) {
  // Blank ids are dropped, and an objective already met is not set on the player again.
  if (Extensions::IsBlank(objectiveId) || HasCompletedObjective(objectiveId)) return;
  Game::Player().setObjectiveComplete(objectiveId);
}

}  // namespace Orvia::Services
