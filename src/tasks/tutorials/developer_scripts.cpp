/*
 * Runs two scripts for developers, each from its main(). One sets the board's switches and rigs
 * the deal before the cards come, and the other goes back and forth between map and battle with a
 * rising battle index. That one lives on across scenes, leaves the start of each battle to
 * TaskController and uses WaitForScene() to learn when the change is done.
 */
#include "tasks/tutorials/developer_scripts.h"

#include "board/game_board.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/scenes/scene_names.h"
#include "map/walk/free_roam_controller.h"
#include "platform/render/camera.h"
#include "platform/routines/waits.h"
#include "platform/scene/scenes.h"
#include "player/player.h"
#include "screens/start/ui_loading_screen.h"
#include "tasks/task_controller.h"

namespace Vantu {

Routine Script_Tutorial_Adverts::main() {
  constexpr float kSlowMotion = 0.25f;

  HideDistractions();
  Time::SetScale(Game::timeScale * kSlowMotion);
  gameBoard->TUTORIAL_HIDE_CARD_COUNT = true;
  gameBoard->TUTORIAL_CARD_HINT_DISABLED = true;
  gameBoard->TUTORIAL_START_WITH_NINE_CARDS = true;
  gameBoard->TUTORIAL_EXTRA_CARD_HIGHLIGHT = true;
  gameBoard->TUTORIAL_DISABLE_DISCARDING = true;
  // Nine cards, to match the nine-card start set above. The clubs from ten to king form a run.
  Rig({Diamonds(2), Diamonds(5), Clubs(10), Clubs(kJack), Clubs(kQueen), Clubs(kKing), Hearts(4), Spades(3),
       Spades(kAce)});

  co_await WaitForCardsInHand();
  co_await WaitForCardsToSettle();
  Walk().enableScreenBlur(false);
  co_await NextFrame();
  // Goes back to the game's own scale, not to 1. If that is 2, the deal ran at 0.5.
  Time::SetScale(Game::timeScale);
}

Routine Script_AutoTestBattles::main() {
  constexpr int kLastBattle = 299;
  // The first copy holds the place, and a later one removes itself.
  if (_satb) {
    Destroy(Object());
    co_return;
  }
  _satb = this;
  Object()->KeepAcrossScenes();
  co_await Seconds(5);

  for (int battle = battleIndexStart;; ++battle) {
    Game::Player().ForceBattleIndex(battle);
    // The index is forced before this test, so a run without failures leaves the player at 300.
    if (battle > kLastBattle) co_return;
    Log::Info("Trying battle index: {}", battle);
    TaskController::instance->beginStoryOrRandomBattle();
    co_await WaitForScene(true);

    // A camera that the walk never placed.
    if (Camera::Main()->Object()->LocalPosition().x == 0) {
      Log::Info("Battle Error: {}", battle);
      battleIndexError = battle;
      co_return;
    }
    UILoadingScreen::instance->loadScene(SceneNames::kMap, false, battle);
    co_await WaitForScene(false);
  }
}

// And a little longer, for it to get going.
Routine Script_AutoTestBattles::WaitForScene(bool battle) {
  // A battle has a free-roam controller and the map has none, so its presence is compared with
  // what is wanted. A running transition prolongs the wait.
  while (static_cast<bool>(Game::getFreeRoamController()) != battle || Game::IsStageTransitioning()) {
    co_await Seconds(1);
  }
  if (!battle) Log::Info("Glimmerdeep Map loaded");
  co_await Seconds(4);
}

}  // namespace Vantu
