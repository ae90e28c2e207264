/*
 * Takes the player from the village map into the next battle and watches for the return.
 * beginStoryOrRandomBattle() makes its checks, sets battleInProgress and starts cutsceneBattle(),
 * which loads the battle's scene and waits until a map is there again. The flag stays set for the
 * whole trip, so a second call in between starts nothing.
 */
#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "audio/music_controller.h"
#include "battle/sequence/quest_system.h"
#include "economy/lives/ui_panel_no_lives.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/village/rpg_map_controller.h"
#include "messaging/signals/interface.h"
#include "messaging/signals/map.h"
#include "platform/routines/waits.h"
#include "player/player.h"
#include "screens/start/ui_loading_screen.h"
#include "tasks/task_controller.h"

namespace Vantu {
namespace {

// With a MaxBattleIndex() of 40, index 40 needs none and 41 does. The debug switch has no effect
// before onboarding is done.
bool NeedsGeneratedBattle(const Player& player) {
  return player.IsOnBoarded() &&
         (player.MaxBattleIndex() < player.BattleIndex() || QuestSystem::DebugForceRandomBattles());
}

}  // namespace

bool TaskController::mapSceneLoaded() { return static_cast<bool>(Game::getMapController()); }

bool TaskController::beginStoryOrRandomBattle() {
  Player& player = Game::Player();
  if (player.getLives() <= 0 && !Game::DEMO_MODE) {
    OfferLives();
    return false;
  }
  if (!player.HasMoreBattles()) {
    Hub::Publish(Signals::ShowNotificationPopup{ScriptLocalization::Get("MORE_BATTLES_SOON")});
    Log::Info("No more battles.");
    return false;
  }
  if (battleInProgress) return false;

  if (NeedsGeneratedBattle(player)) Game::QuestSystem().RandomBattle(player.BattleIndex());
  battleInProgress = true;
  Hub::Publish(Signals::PlayerMapExit{&player});
  player.session.stats.map = {};
  Game::getMapController()->setMovementEnabled(false, false);
  StartRoutine(cutsceneBattle());
  return true;
}

void TaskController::OfferLives() {
  if (!UIPanel_NoLives::instance) return;
  UIPanel_NoLives::instance->show();
  _analyticsService->TrackEvent(Analytics::Events::EnergyShopShow(/*forced=*/true));
}

// Runs on all through the battle, as this object outlasts scenes.
Routine TaskController::cutsceneBattle() {
  if (const auto music = Game::getMusicController()) music->FadeOut();
  battleTaskWasCompleted = false;

  const Ref<Quest> quest = Game::QuestSystem().getCurrentQuest();
  quest->generateRandomLocation();
  Game::setTargetLevelAndStartNode(quest->getSceneName(), quest->getLocation(),
                                   quest->getDirectionAsString());
  UILoadingScreen::instance->loadScene(quest->getSceneName(), /*enteringBattle=*/true,
                                       Game::Player().BattleIndex());

  // The old map may still be loaded here, so it must first go and then a map must come. With the
  // second wait alone, the flag could be cleared before the battle had begun.
  co_await While(&mapSceneLoaded);
  co_await Until(&mapSceneLoaded);
  // The new map brings its own objects, so the heroine is looked up afresh.
  FindOrvia();
  battleInProgress = false;
}

}  // namespace Vantu
