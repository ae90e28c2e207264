/*
 * Follows the wheel's visibility on two screens. The map is held still with its HUD and page icon
 * put away, and the team spinner gives up its heading, close button and play dialog; both are
 * restored when the wheel goes. On starting, the map may also waive a short wait for the wheel.
 */
#include "economy/prize_wheel/prize_wheel_entry_points.h"

#include "economy/hold_map_still.h"
#include "economy/prize_wheel/prize_wheel_controller.h"
#include "economy/prize_wheel/prize_wheel_icon.h"
#include "economy/prize_wheel/prize_wheel_service.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/scenes/game_stage.h"
#include "platform/scene/scene_object.h"
#include "player/player.h"
#include "screens/spinner/ui_team_spinner.h"
#include "screens/spinner/ui_team_spinner_animator.h"

namespace Game = Vantu::Game;

namespace PrizeWheel {

void PrizeWheelMapController::OnEnable() {
  Framework::InjectServices(this);
  // Only changes: the map has its own idea of how it should begin.
  FollowChanges(_prizeWheelController->isVisible, [](bool visible) {
    const auto map = Game::getMapController();
    if (!map) return;
    Vantu::HoldMapStill(visible);
    map->ToggleRpgHud(!visible);
    if (const Node pages = Game::Player().getPageIcon()) pages->SetActive(!visible);
  });
}

void PrizeWheelMapController::OnStart() {
  if (Orvia::GameStage::Current != GameStages::Map || !_skipMinWaitTime || !_prizeWheelService->IsAvailable())
    return;
  const int wait = _prizeWheelService->RemainingSeconds();
  // With _minWaitTimeSec at 60, a wait of 45 seconds is waived and one of 61 runs on.
  if (wait > 0 && wait <= _minWaitTimeSec) _prizeWheelService->ForceAvailable();
}

}  // namespace PrizeWheel

void PrizeWheelOnCharacterSelect::OnEnable() {
  Framework::InjectServices(this);
  // Only changes: the spinner is still closed, and must not have its dialog opened.
  FollowChanges(_prizeWheelController->isVisible, [this](bool visible) { MakeRoom(visible); });
}

void PrizeWheelOnCharacterSelect::OnStart() {
  _prizeWheelIcon->CanShowBadge = false;
  _prizeWheelController->SetShowChestBadge(false);
}

void PrizeWheelOnCharacterSelect::OnUpdate() {
  // Asked on each update, so the icon goes as soon as the spinner closes or selecting ends.
  _prizeWheelIcon->CanShow = _ui->IsOpen() && _ui->IsSelecting && _service->IsReadyToSpin();
}

void PrizeWheelOnCharacterSelect::MakeRoom(bool wheelVisible) {
  _spinnerAnimator->SetSplitCogs(wheelVisible);
  _spinnerAnimator->SetShowCloseButton(!wheelVisible);
  _spinnerAnimator->SetShowHeading(!wheelVisible);
  if (wheelVisible) {
    _spinnerAnimator->HidePlayDialog();
    // The pin is a member so that the same address can be handed to RemovePin later.
    if (Game::GoldMeter) Game::GoldMeter->AddPin(&_goldPin);
  } else {
    _spinnerAnimator->ShowPlayDialog();
    if (Game::GoldMeter) Game::GoldMeter->RemovePin(&_goldPin);
  }
}
