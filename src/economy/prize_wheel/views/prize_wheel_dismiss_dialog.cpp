/*
 * Turns the buttons of a confirm dialog, or the dismissal of its modal, into one of the two
 * actions handed to Present. An answer raises its event first and then runs its action; neither
 * closes the dialog, which is left to Hide.
 */
#include "economy/prize_wheel/views/prize_wheel_dismiss_dialog.h"

#include "ui/dialogs/confirm_dialog_ui.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/panels/fullscreen_panel.h"

namespace PrizeWheel {

void PrizeWheelDismissDialog::OnEnable() {
  using Orvia::UI::Elements::ConfirmDialogUI;
  Listen(_confirmDialog, &ConfirmDialogUI::Confirmed, [this] { Confirm(); });
  Listen(_confirmDialog, &ConfirmDialogUI::Cancelled, [this] { Cancel(); });
  Listen(_modalDialog, &ModalDialog::Dismissed, [this] { Cancel(); });
}

void PrizeWheelDismissDialog::Present(Action onConfirm, Action onCancel) {
  _transientProperties = {std::move(onConfirm), std::move(onCancel)};
  Show();
}

void PrizeWheelDismissDialog::Show() {
  _panel->Enter();
  _modalDialog->SetOpen(true);
}

void PrizeWheelDismissDialog::Hide() {
  _panel->Exit();
  _modalDialog->SetOpen(false);
}

void PrizeWheelDismissDialog::Confirm() {
  Confirmed();
  // The stored pair is emptied before the action runs, so an action that calls Present again keeps
  // its new answers.
  std::exchange(_transientProperties, {}).confirmAction();
}

void PrizeWheelDismissDialog::Cancel() {
  Cancelled();
  std::exchange(_transientProperties, {}).cancelAction();
}

}  // namespace PrizeWheel
