/*
 * Turns each Signals::OpenDialog heard while enabled into an open dialog.
 */
#include "screens/start/quit_dialog_controller.h"

#include "messaging/hub.h"
#include "messaging/signals/interface.h"
#include "ui/dialogs/ui_modal_quit_dialog.h"

void QuitDialogController::OnEnable() { Hub::Subscribe(this, &QuitDialogController::OnRequest); }

void QuitDialogController::OnDisable() { Hub::UnsubscribeAll(this); }

void QuitDialogController::OnRequest(const Signals::OpenDialog& message) {
  // Configured before it is shown, so it opens with this request's texts and callbacks.
  _dialog->Config({message.title, message.body, message.confirm, message.onConfirm, message.onCancel});
  _dialog->Show();
}
