/*
 * Binds three observable flags to the start screen's widgets when it is enabled, so that a
 * controller sets properties and leaves alpha and buttons alone. The account dialog passes its
 * calls on to a confirm dialog, and closes on a cancel and on a dismissal alike.
 */
#include "screens/start/ui_login_screen.h"

#include "online/start_screen/login_play_button.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/canvas_group.h"
#include "ui/buttons/ui_optional_button.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/dialogs/ui_confirm_dialog.h"

void UILoginScreen::OnEnable() {
  constexpr float kFadeSeconds = 0.2f;
  // Set outright, so that the screen opens in its present state without a fade.
  _canvasGroup->alpha = isVisible ? 1 : 0;
  FollowChanges(isVisible, [this](bool visible) {
    // A quick flip would otherwise leave two tweens pulling one alpha towards 0 and 1.
    Tweens::Kill(_canvasGroup);
    Tweens::Fade(_canvasGroup, visible ? 1 : 0, kFadeSeconds);
  });
  Follow(showPlayButton, [this](bool shown) { _playButton->isVisible = shown; });
  Follow(showFacebookButton, [this](bool shown) { _linkButton->isVisible = shown; });
}

void UILinkAccountDialog::OnEnable() {
  Listen(_confirmDialog, &UIConfirmDialog::Cancelled, [this] { Hide(); });
  Listen(_confirmDialog->ModalDialog(), &ModalDialog::Dismissed, [this] { Hide(); });
}

void UILinkAccountDialog::Show() { _confirmDialog->Show(); }

void UILinkAccountDialog::Hide() { _confirmDialog->Hide(); }

bool UILinkAccountDialog::IsOpen() const { return _confirmDialog->IsOpen(); }
