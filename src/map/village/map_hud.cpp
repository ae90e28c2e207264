/*
 * Decides which parts of the map's HUD are in view. MapHud switches its counters directly when
 * told to, while the hotbar goes through an observable: MapHotbarController writes isVisible every
 * frame from IsMapIdle, and MapHotbarUI follows it by sending the panel in or out.
 */
#include "map/village/map_hud.h"

#include "economy/gifts/timed_gift_controllers.h"
#include "game/run.h"
#include "game/scenes/game_stage.h"
#include "player/player.h"
#include "screens/map/ui_decoration_screen.h"
#include "tasks/cutscenes/cutscene_service.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/panels/fullscreen_panel.h"

namespace Game = Vantu::Game;

void MapHud::SetVisible(bool visible) {
  // Lives only matter once there is a team to choose.
  constexpr int kCardsBeforeLivesShow = 5;
  if (_timedGiftController) _timedGiftController->SetVisible(visible);
  SetPageIconVisible(visible);
  if (const Node lives = Game::Player().getLivesIcon()) {
    // With 4 cards unlocked the lives stay hidden even when the HUD is shown; the fifth card
    // brings them in.
    lives->SetActive(visible && Game::Player().UnlockedCardCount() >= kCardsBeforeLivesShow);
  }
}

void MapHud::SetPageIconVisible(bool visible) {
  if (const Node pages = Game::Player().getPageIcon()) pages->SetActive(visible);
}

void MapHotbarUI::OnEnable() {
  Follow(isVisible, [this](bool visible) { visible ? _fullscreenPanel->Enter() : _fullscreenPanel->Exit(); });
}

void MapHotbarUI::OnStart() { _fullscreenPanel->ForceOffscreen(); }

void MapHotbarController::OnWake() { Framework::InjectServices(this, Framework::Injection::Lenient); }

// Each condition can hide the hotbar alone. A missing cutscene service or decoration screen counts
// as idle.
bool MapHotbarController::IsMapIdle() const {
  const auto decorations = Vantu::UIDecorationScreen::instance;
  return !Game::IsStageTransitioning() && Orvia::GameStage::Current == GameStages::Map &&
         ModalDialog::VisibleCount() == 0 && !(_cutsceneService && _cutsceneService->IsPlaying()) &&
         !(decorations && decorations->IsDecorating());
}
