/*
 * Decides what a press of the back key does by trying cases in order: dismiss the top dialog,
 * ignore the key during a loading transition, offer to quit, or prompt for a return to the map.
 * The order matters, since an open dialog takes the key even in the middle of a transition.
 * Quitting goes through a dialog signal whose confirm callback asks the frame to quit.
 */
#include "screens/start/quit_app_controller.h"

#include "game/input/android_service.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "game/scene.h"
#include "messaging/signals/interface.h"
#include "platform/scene/frame.h"
#include "player/player.h"
#include "screens/battle/player_hud.h"
#include "screens/start/ui_loading_screen.h"
#include "ui/dialogs/modal_dialog.h"

namespace Orvia {

using namespace Vantu;

void QuitAppController::OnEnable() {
  // Injection fills androidService, so it has to come before the subscription.
  Framework::InjectServices(this, Framework::Injection::Lenient);
  androidService->Input().menuPressed.Subscribe(this, &QuitAppController::OnMenuButtonPressed, true);
}

void QuitAppController::OnDisable() {
  if (androidService)
    androidService->Input().menuPressed.Unsubscribe(this, &QuitAppController::OnMenuButtonPressed);
}

void QuitAppController::OnMenuButtonPressed(bool /*previous*/, bool current) {
  // A change back to false is dropped, so one press acts once.
  if (!current) return;
  if (const auto dialog = ModalDialog::Top()) return dialog->Dismiss();
  if (UILoadingScreen::instance && UILoadingScreen::instance->IsTransitioning()) return;

  // Until the first battle is won there is no map to go back to.
  if (Game::getMapController() || Game::Player().BattleIndex() == 0) {
    OfferToQuit();
  } else if (PlayerHUD::instance) {
    // With neither a map nor a HUD the key does nothing.
    PlayerHUD::instance->PromptToReturnToMap();
  }
}

void QuitAppController::OfferToQuit() {
  // While saves fail, nothing since the last one would be there when the player came back.
  const bool keepsPlace = !Game::SaveGame() || !Game::SaveGame()->Trouble();
  Hub::Publish(Signals::OpenDialog{
      .title = ScriptLocalization::Get("QUIT_GAME_DIALOG_TITLE"),
      .body = ScriptLocalization::Get(keepsPlace ? "QUIT_GAME_DIALOG_BODY" : "QUIT_GAME_DIALOG_BODY_UNSAVED"),
      .confirm = ScriptLocalization::Get("QUIT_GAME_DIALOG_CONFIRM"),
      .onConfirm = {this, &QuitAppController::OnConfirmQuitApp}});
}

void QuitAppController::OnConfirmQuitApp() { Frame::RequestQuit(0); }

}  // namespace Orvia
