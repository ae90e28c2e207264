// The battle's screens: those that the hub hands out, and those that the battle opens by name.

#include "game/battle_screens.h"

#include <utility>

#include "battle/sequence/quest_system.h"
#include "game/config/quest_type_asset.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/screen_cache.h"
#include "game/screens.h"
#include "platform/widgets/canvas.h"
#include "player/player.h"
#include "screens/battle/game_canvas.h"
#include "screens/battle/ui_panel_game_over.h"
#include "screens/battle/ui_victory_screen.h"
#include "screens/cards/ui_new_card_unlock_screen.h"
#include "screens/spinner/ui_team_spinner_animator.h"
#include "screens/spinner/ui_team_spinner_controller.h"
#include "team/team_slots.h"
#include "ui/buttons/ui_label_button.h"
#include "ui/canvas/ui_master_canvas.h"

namespace Vantu::Game {
namespace {

// Filled by the first search that succeeds and then reused, whereas victoryScreen below is
// replaced at each request.
Ref<UIPanel_GameOver> gameOverPanel;
Ref<UIVictoryScreen> victoryScreen;

}  // namespace

// With create false this only reports what an earlier call found, which may be null. Otherwise it
// searches the master canvas for a layer that carries the panel and keeps the find. Nothing is
// built here: when no layer has the panel the result is null, and the next call with create true
// searches again.
Ref<UIPanel_GameOver> getUIPanel_GameOver(bool create) {
  if (gameOverPanel || !create) return gameOverPanel;

  const auto panelOn = [](Ref<Canvas> layer) { return layer->Object()->Get<UIPanel_GameOver>(); };
  const Ref<Canvas> layer = Framework::Service::Get<UIMasterCanvas>()->FindCanvas(
      [&](Ref<Canvas> candidate) { return static_cast<bool>(panelOn(candidate)); });
  if (layer) gameOverPanel = panelOn(layer);
  return gameOverPanel;
}

// Every call destroys the screen made before and makes another from the template of the current
// quest's type. Without a current quest, or with a type that questTypes lacks, the result is null,
// so callers have to test it.
Ref<UIVictoryScreen> getUIVictoryScreen(bool awake) {
  ::Destroy(Ref<Component>(std::exchange(victoryScreen, nullptr)));

  const Ref<Quest> battle = QuestSystem().CurrentQuest();
  const auto type = battle ? questTypes.find(battle->Type) : questTypes.end();
  if (type != questTypes.end()) {
    victoryScreen = MakeScreen<UIVictoryScreen>(type->second->victoryScreenTemplate,
                                                {.prepare = [awake](Node root) { root->SetActive(awake); }});
  }
  return victoryScreen;
}

}  // namespace Vantu::Game

namespace Vantu::BattleScreens {

void OpenTeamSpinner(std::string playText) {
  const auto spinner = Game::GameCanvas->TeamSpinner();
  // The label and the cards are set before the animator shows the spinner, so it does not appear
  // with the contents of its last opening.
  spinner->PlayButton()->text = std::move(playText);
  spinner->Populate(Game::Player().UnlockedCards(), *Game::Player().teamSlots);
  spinner->Animator()->Show();
  spinner->showLivesUI();
}

void ShowTeamSpinnerPlayDialog() { Game::GameCanvas->TeamSpinner()->Animator()->ShowPlayDialog(); }

bool IsTeamSpinnerOpen() {
  // No canvas counts as closed, so this may be asked before a battle's canvas has started.
  const auto canvas = Game::GameCanvas;
  return canvas && !canvas->TeamSpinner()->waitForUIClosed.IsOver();
}

void ShowGameOver(int continueGoldCost, int healthReward, int redealReward) {
  Game::getUIPanel_GameOver(true)->show(continueGoldCost, healthReward, redealReward);
}

void ShowNewCardUnlock() { Game::getUINewCardUnlockScreen(true)->show(); }

// Call it once for each win. The screen is new each time and has credited nothing yet, so its Show
// credits the battle that is current at that moment.
void ShowVictory() {
  if (const auto victory = Game::getUIVictoryScreen()) victory->Show(false);
}

}  // namespace Vantu::BattleScreens
