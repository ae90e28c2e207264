/*
 * Claims the game's one manager slot as it starts, or destroys its object if the slot is taken.
 * Each pause then schedules local notifications, and each return clears them.
 */
#include "startup/game_manager.h"

#include "game/run.h"
#include "game/scene.h"
#include "player/player.h"

namespace Vantu {

void GameManager::OnStart() {
  if (Game::getGameManager()) {
    Destroy(Object());
    return;
  }
  Game::setGameManager(this);
  Object()->KeepAcrossScenes();
}

void GameManager::OnAppPause(bool paused) {
  if (paused) {
    Game::Player().SchedulePersistedNotifications();
  } else {
    Game::Player().ClearLocalNotifications();
  }
}

}  // namespace Vantu
