#include "playtest/player/villager.h"

#include "game/game.h"
#include "game/player/player.h"
#include "map/village/rpg_map_controller.h"
#include "playtest/hands.h"
#include "playtest/run.h"
#include "playtest/sight.h"
#include "tasks/task_controller.h"
#include "ui/dialogs/modal_dialog.h"

using namespace Vantu;

namespace {

bool IsFreeToAct() {
  const auto map = Game::mapController;
  return map && map->movementEnabled && !ModalDialog::Top() && !Game::IsStageTransitioning() &&
         !TaskController::instance->IsBattleInProgress();
}

bool CanAffordATask() { return TaskController::instance->canAffordToCompleteAnyActiveTask(); }

}  // namespace

bool Villager::IsAtLeisure() const { return IsFreeToAct() && !CanAffordATask(); }

bool Villager::Act(bool mayStartBattle) {
  if (!Game::mapController) return false;
  if (!Sight::Find("TaskPaper").empty()) return ReadTheTaskBook();
  if (!IsFreeToAct()) return false;
  if (CanAffordATask()) return _hands.TryTap("TaskBookButton/Open");
  return mayStartBattle && (WaitForALife() || _hands.TryTap("BigBattleButton"));
}

bool Villager::ReadTheTaskBook() {
  constexpr int kTasksOnAPage = 3;
  const auto tasks = TaskController::instance->getActiveTasks(kTasksOnAPage);
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    if (TaskController::instance->pagesRequiredForTask(tasks[i]) > Game::Player().getPages()) continue;
    return _hands.TryTap(fmt::format("TaskPaper/Task{}/Start", i));
  }
  return _hands.TryTap("TaskPaper/Close");
}

bool Villager::WaitForALife() {
  if (!Game::Player().areLivesEnabled() || Game::Player().HasEnergy(1)) return false;
  _hands.Suspend();
  _run.MoveClock(std::chrono::hours(2));
  _hands.Resume();
  return true;
}
