#include "ui/dialogs/ui_modal_quit_dialog.h"

#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/graphics/label.h"
#include "ui/buttons/ui_close_button.h"
#include "ui/buttons/ui_label_button.h"
#include "ui/canvas/ui_canvas_panel.h"
#include "ui/dialogs/modal_dialog.h"

namespace {

constexpr Vec2 kLowered{0, -100};
constexpr float kHopHeight = 10;
constexpr float kShowSeconds = 0.15f;
constexpr float kHideSeconds = 0.1f;

}  // namespace

void UIQuitDialog::OnEnable() {
  Listen(_closeButton, &UICloseButton::Pressed, [this] { Cancelled(); });
  Listen(_submitButton, &UILabelButton::Pressed, [this] { Submitted(); });
}

void UIQuitDialog::Configure(std::string title, std::string body, std::string submit) {
  _titleText->text = std::move(title);
  _bodyText->text = std::move(body);
  _submitButton->text = std::move(submit);
}

void UIModalQuitDialog::OnEnable() {
  if (!_dialog) _dialog = Object()->Get<UIQuitDialog>();
  Follow(_modalDialog->IsOpen, [this](bool open) { open ? Show() : Hide(); });
  Listen(_modalDialog, &ModalDialog::Dismissed, [this] { Answer(_onCancel); });
  Listen(_dialog, &UIQuitDialog::Cancelled, [this] { Answer(_onCancel); });
  Listen(_dialog, &UIQuitDialog::Submitted, [this] { Answer(_onSubmit); });
}

void UIModalQuitDialog::Config(const QuitDialogConfig& config) {
  _dialog->Configure(config.title, config.body, config.confirm);
  _onSubmit = config.onConfirm;
  _onCancel = config.onCancel;
}

// Setting the modal comes back into Show or Hide, so it goes first and only one hop is left playing.
void UIModalQuitDialog::Show() {
  _modalDialog->IsOpen = true;
  const Node body = _dialog->RectTransform();
  Tweens::Kill(body);
  body->SetAnchoredPosition(kLowered);
  _canvasPanel->Fade(1, kShowSeconds, Ease::OutQuint);
  Tweens::JumpAnchored(body, {}, kHopHeight, 1, kShowSeconds);
}

void UIModalQuitDialog::Hide() {
  _modalDialog->IsOpen = false;
  const Node body = _dialog->RectTransform();
  Tweens::Kill(body);
  _canvasPanel->Fade(0, kHideSeconds, Ease::OutQuint);
  Tweens::JumpAnchored(body, kLowered, kHopHeight, 1, kHideSeconds);
}

void UIModalQuitDialog::Answer(Action& action) {
  std::exchange(action, {})();
  Hide();
}
