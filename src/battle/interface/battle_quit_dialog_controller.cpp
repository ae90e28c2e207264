/*
 * Turns a request to quit the battle into a confirm dialog and records what the player chose. A
 * published prompt fills the dialog with its texts and two wrapped callbacks, and each button's
 * answer goes through the same Answer method. Dismissing the dialog is recorded as a cancel.
 */
#include "battle/interface/battle_quit_dialog_controller.h"

#include <memory>

#include "game/localisation/script_localization.h"
#include "messaging/signals/battle.h"
#include "messaging/signals/interface.h"
#include "team/actions/user_action.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/dialogs/ui_confirm_dialog.h"

void BattleQuitDialogController::OnEnable() {
  Listen(_dialog->ModalDialog(), &ModalDialog::Dismissed, [this] { CancelBattleQuit(); });
  Hub::Subscribe(this, &BattleQuitDialogController::OnRequestShowBattleQuit);
}

void BattleQuitDialogController::OnStart() { _dialog->Hide(); }

void BattleQuitDialogController::OnDisable() {
  if (_dialog) _dialog->Restore();
  Hub::UnsubscribeAll(this);
  ListeningComponent::OnDisable();
}

void BattleQuitDialogController::Show() { _dialog->Show(); }

void BattleQuitDialogController::OnRequestShowBattleQuit(const Signals::ShowBattleQuitPrompt& message) {
  // Wraps a callback from the prompt so that the answer is recorded and the dialog told to hide
  // before the callback runs. The callback is copied, because message is only a reference and the
  // button is pressed later.
  const auto answerAndThen = [this](bool quit, Action then) {
    return Action(this, [this, quit, then] {
      Answer(quit);
      then();
    });
  };

  _dialog->Restore();
  _dialog->Setup({.titleText = ScriptLocalization::Get("BATTLE_QUIT_TITLE"),
                  .messageText = ScriptLocalization::Get("BATTLE_QUIT_MESSAGE"),
                  .confirmText = ScriptLocalization::Get("QUIT"),
                  .confirmAction = answerAndThen(true, message.onConfirm),
                  .cancelAction = answerAndThen(false, message.onCancel)});
  Show();
}

void BattleQuitDialogController::Answer(bool quit) {
  // The same kind of action is recorded for both answers, and the flag tells them apart.
  Hub::Publish(Signals::RecordUserAction(std::make_shared<QuitBattleUserAction>(), quit));
  _dialog->Hide();
}
