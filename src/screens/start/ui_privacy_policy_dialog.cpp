/*
 * Shows and hides the privacy dialog and wires it up. A request comes through the hub with three
 * actions, which the controller puts on the dialog's events before showing it. A press then runs
 * from the button, through the dialog's event, to the action in the request.
 */
#include "screens/start/ui_privacy_policy_dialog.h"

#include "messaging/signals/interface.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/controls/button.h"
#include "ui/canvas/ui_canvas_panel.h"
#include "ui/dialogs/modal_dialog.h"

namespace {

struct Entrance {
  float fadeSeconds;
  float hopHeight;
  float hopSeconds;
};
constexpr Entrance kShowing{.fadeSeconds = 0.15f, .hopHeight = -30, .hopSeconds = 0.3f};
// The fade ends at 0.25 s while the hop runs for 1.5 s, so most of the hop goes unseen.
constexpr Entrance kHiding{.fadeSeconds = 0.25f, .hopHeight = 20, .hopSeconds = 1.5f};

}  // namespace

void UIPrivacyPolicyDialog::Show() {
  canvas->Fade(1, kShowing.fadeSeconds, Ease::InCubic);
  Tweens::JumpLocal(canvas->Object(), {}, kShowing.hopHeight, 1, kShowing.hopSeconds);
  modalDialog->SetOpen(true);
}

void UIPrivacyPolicyDialog::Hide() {
  canvas->Fade(0, kHiding.fadeSeconds, Ease::InOutSine);
  Tweens::JumpLocal(canvas->Object(), {}, kHiding.hopHeight, 1, kHiding.hopSeconds);
  modalDialog->SetOpen(false);
}

void UIPrivacyPolicyDialog::OnEnable() {
  termsButton->clicked += {this, &UIPrivacyPolicyDialog::OnTermsClicked};
  privacyButton->clicked += {this, &UIPrivacyPolicyDialog::OnPrivacyClicked};
  acceptButton->clicked += {this, &UIPrivacyPolicyDialog::OnAcceptClicked};
}

// Must mirror OnEnable(). A handler left behind could make one press count twice once the dialog
// is enabled again.
void UIPrivacyPolicyDialog::OnDisable() {
  termsButton->clicked -= {this, &UIPrivacyPolicyDialog::OnTermsClicked};
  privacyButton->clicked -= {this, &UIPrivacyPolicyDialog::OnPrivacyClicked};
  acceptButton->clicked -= {this, &UIPrivacyPolicyDialog::OnAcceptClicked};
}

void PrivacyPolicyDialogController::OnEnable() {
  Hub::Subscribe(this, &PrivacyPolicyDialogController::OnRequestShowDialog);
}

void PrivacyPolicyDialogController::OnDisable() { Hub::UnsubscribeAll(this); }

void PrivacyPolicyDialogController::OnRequestShowDialog(const Signals::ShowPrivacyPolicyDialog& request) {
  // The events outlive a request, so the last one's actions are cleared first, or a second request
  // would run them again. The clearing takes Hide() off as well, which is why it is added anew
  // each time.
  for (Event<>* pressed : {&dialog->TermsPressed, &dialog->PrivacyPressed, &dialog->AcceptPressed})
    pressed->Clear();
  dialog->TermsPressed += request.termsAction;
  dialog->PrivacyPressed += request.privacyAction;
  dialog->AcceptPressed += request.acceptAction;
  dialog->AcceptPressed += {dialog, &UIPrivacyPolicyDialog::Hide};
  dialog->Show();
}
