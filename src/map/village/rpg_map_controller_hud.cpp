/*
 * Switches what lies over the map and whether the player may move it. setMovementEnabled sets
 * state that the camera code reads later: gestures check movementEnabled, and AdvanceBlur eases
 * the blur towards its target over the following frames.
 */
#include "map/village/map_hud.h"
#include "map/village/rpg_map_controller.h"
#include "screens/battle/big_battle_button.h"
#include "screens/map/ui_game_canvas_popups.h"
#include "screens/map/ui_map_hud.h"
#include "tasks/book/task_book_button.h"

namespace Vantu {

void RPGMapController::setMovementEnabled(bool enable, bool blur) {
  if (enable) clearLockOnStatus();
  movementEnabled = enable;
  screenBlurTargetFactor = blur ? 1 : 0;
  UIGameCanvasPopups::instance->setVisible(enable);
}

void RPGMapController::showHUD() {
  _mapHud->SetVisible(true);
  UIGameCanvasPopups::instance->show();
  showRPGHUD();
  _goldMeterPin.SetEnabled(true);
}

void RPGMapController::hideHUD(bool alsoHidePlayerStats) {
  // The popups and the meter's pin go in either case; only the map HUD depends on the argument.
  if (alsoHidePlayerStats) _mapHud->SetVisible(false);
  UIGameCanvasPopups::instance->hide();
  _goldMeterPin.SetEnabled(false);
}

void RPGMapController::showRPGHUD() {
  if (UIMapHUD::instance) UIMapHUD::instance->TaskBookButton()->show();
  if (BigBattleButton::instance) BigBattleButton::instance->show();
}

}  // namespace Vantu
