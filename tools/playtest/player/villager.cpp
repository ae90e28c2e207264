/*
 * Chooses the next single action on the village map from what is on the screen and what the player
 * can pay for. Act deals with an open task book first, then with the bare map, where an affordable
 * task goes before a battle. Every tap goes through the hands, and when a battle needs a life that
 * is not there, the run's clock is moved instead.
 */
#include "playtest/player/villager.h"

#include "game/run.h"
#include "game/scene.h"
#include "map/village/rpg_map_controller.h"
#include "player/player.h"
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
  if (!Sight::Find("TaskPaper").empty()) return ReadTheTaskBook(mayStartBattle);
  if (!Sight::Find("TaskBook/NoPages").empty()) {
    if (!mayStartBattle) return _hands.TryTap("NoPages/Close");
    return WaitForALife() || _hands.TryTap("NoPages/Battle");
  }
  if (!IsFreeToAct()) return false;
  if (CanAffordATask()) return _hands.TryTap("TaskBookButton/Open");
  if (!mayStartBattle) return false;
  // While the story keeps the map's battle button away, the book's leaf for those short of pages has one.
  return WaitForALife() || _hands.TryTap("BigBattleButton") || _hands.TryTap("TaskBookButton/Open");
}

bool Villager::ReadTheTaskBook(bool mayStartBattle) {
  constexpr int kTasksOnAPage = 3;
  const auto tasks = TaskController::instance->getActiveTasks(kTasksOnAPage);
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    // The position in the list names the row to tap: with 5 pages and tasks that cost 8, 3 and 2,
    // this taps Task1.
    if (TaskController::instance->pagesRequiredForTask(tasks[i]) > Game::Player().getPages()) continue;
    return _hands.TryTap(fmt::format("TaskPaper/Task{}/Start", i));
  }
  // A task that it cannot pay for turns the book to that leaf.
  if (mayStartBattle && Sight::Find("BigBattleButton").empty()) {
    for (std::size_t i = 0; i < tasks.size(); ++i) {
      if (_hands.TryTap(fmt::format("TaskPaper/Task{}/Start", i))) return true;
    }
  }
  return _hands.TryTap("TaskPaper/Close");
}

bool Villager::WaitForALife() {
  // False lets the caller's || go on to tap for a battle; true means that this act went on moving
  // the clock, and the tap is left to a later one.
  if (!Game::Player().areLivesEnabled() || Game::Player().HasEnergy(1)) return false;
  _hands.Suspend();
  _run.MoveClock(std::chrono::hours(2));
  _hands.Resume();
  return true;
}
