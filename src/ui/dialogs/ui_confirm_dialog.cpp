#include "ui/dialogs/ui_confirm_dialog.h"

#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/label.h"
#include "ui/canvas/ui_canvas_panel.h"
#include "ui/dialogs/modal_dialog.h"

namespace {

// The dialog drops in with a dip, quickly, and leaves with a slower hop over the top.
constexpr float kShowFadeSeconds = 0.15f;
constexpr float kShowSeconds = 0.3f;
constexpr float kShowDip = -30;
constexpr float kHideFadeSeconds = 0.25f;
constexpr float kHideSeconds = 0.8f;
constexpr float kHideHop = 20;

}  // namespace

void UIConfirmDialog::OnEnable() {
  Listen(_confirmButton, &Button::clicked, [this] { Confirmed(); });
  Listen(_cancelButton, &Button::clicked, [this] { Cancelled(); });
}

bool UIConfirmDialog::IsOpen() const { return _modalDialog->IsOpen; }

void UIConfirmDialog::Show() {
  Tweens::Kill(_rootTransform);  // The hop out is the longer one, and would have the last word.
  _rootTransform->SetLocalPosition(_offscreenPosition);
  _canvas->Fade(1, kShowFadeSeconds, Ease::InCubic);
  Tweens::JumpLocal(_rootTransform, _onscreenPosition, kShowDip, 1, kShowSeconds);
  _modalDialog->SetOpen(true);
}

void UIConfirmDialog::Hide() {
  _canvas->Fade(0, kHideFadeSeconds, Ease::InOutSine);
  Tweens::JumpLocal(_rootTransform, _offscreenPosition, kHideHop, 1, kHideSeconds);
  _modalDialog->SetOpen(false);
}

void UIConfirmDialog::Setup(const ConfirmDialogProperties& data) {
  if (data.titleText) _titleText->text = *data.titleText;
  if (data.messageText) _messageText->text = *data.messageText;
  if (data.confirmText) _buttonText->text = *data.confirmText;
  _confirmButton->clicked += data.confirmAction;
  _cancelButton->clicked += data.cancelAction;
}

void UIConfirmDialog::Restore() {
  _confirmButton->clicked.Clear();
  _cancelButton->clicked.Clear();
}
