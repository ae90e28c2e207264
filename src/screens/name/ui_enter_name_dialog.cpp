/*
 * Mirrors the virtual keyboard into a text box and turns each way of leaving into an attempt to
 * submit. OnToggleOpen follows isOpen and brings the modal, the title and the keyboard in or out.
 * Buttons, keyboard and regained focus all lead to Confirm, which raises Submitted if the name
 * passes and shakes the button if not. A passing name does not close the dialog here; that is left
 * to whoever listens.
 */
#include "screens/name/ui_enter_name_dialog.h"

#include <boost/algorithm/string/replace.hpp>

#include "core/extensions/text.h"
#include "platform/random/random.h"
#include "platform/text/utf8.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/widgets.h"
#include "ui/animation/ui_wobble.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/keyboard/virtual_keyboard_service.h"

using Keyboard = Orvia::IVirtualKeyboardService;

void UIEnterNameDialog::OnWake() {
  Framework::InjectServices(this);
  // Taken before any shake has moved the button, as FeedbackRejected returns it to this spot.
  _restingButtonPos = _confirmButtonWobble->RectTransform()->AnchoredPosition();
}

void UIEnterNameDialog::OnEnable() {
  instance = this;
  Follow(isOpen, [this](bool open) { OnToggleOpen(open); });
  Listen(_confirmButton, &Button::clicked, [this] { Confirm(); });
  Listen(_dismissButton, &Button::clicked, [this] { Confirm(); });
  Listen(_modalDialog, &ModalDialog::Dismissed, [this] { Confirm(); });
  Listen(_keyboard, &Keyboard::Submitted, [this](const std::string&) { Confirm(); });
  Listen(_keyboard, &Keyboard::Changed, [this](const std::string& text) { OnKeyboardChanged(text); });
  Listen(_keyboard, &Keyboard::Cancelled, [this](const std::string& text) { OnKeyboardCancel(text); });
}

void UIEnterNameDialog::OnDisable() {
  instance = {};
  ListeningComponent::OnDisable();
}

void UIEnterNameDialog::OnAppFocus(bool focused) {
  if (focused && isOpen) Confirm();
}

void UIEnterNameDialog::Show(std::string initialName) {
  // Set before opening, because OnToggleOpen hands Username() to the keyboard as its first text.
  SetUsername(std::move(initialName));
  isOpen = true;
  // Called outright as well, so that the title and keyboard start afresh with the new name even if
  // isOpen was already true.
  OnToggleOpen(true);
}

void UIEnterNameDialog::OnToggleOpen(bool open) {
  _confirmButton->interactable = open;
  _modalDialog->SetOpen(open);
  if (!open) {
    _keyboard->Close();
    Closed(this);
    return;
  }

  Tweens::Kill(_titleRect);
  _titleRect->SetAnchoredPosition({});
  Tweens::MoveAnchored(_titleRect, _titlePos, 1).With(Ease::OutElastic);
  _keyboard->Open(Username(), Orvia::KeyboardType::Ascii, /*autocorrection=*/false, /*multiline=*/false,
                  /*secure=*/false, /*alert=*/false, /*textPlaceholder=*/"", _characterLimit,
                  /*hideInput=*/true);
  Opened(this);
}

std::string UIEnterNameDialog::Username() const {
  // Without the replacement, a lone zero-width space would count as a character and pass a minimum
  // length of 1.
  return boost::replace_all_copy(Extensions::Trim(_inputTextbox->text), "\u200B", "");
}

void UIEnterNameDialog::SetUsername(std::string username) { _inputTextbox->text = std::move(username); }

void UIEnterNameDialog::OnKeyboardChanged(const std::string& text) {
  OnValueChanged(text);
  Interacted(this);
}

void UIEnterNameDialog::OnValueChanged(const std::string& value) {
  const std::string text = boost::replace_all_copy(value, "  ", " ");
  SetUsername(Utf8::Left(text, _characterLimit));
  // Judges the uncut text: with a limit of 16, a 17th character is dropped from the box and still
  // shakes the button. The length comes first, so an overlong text never reaches
  // validationCriteria and whatever that shows the player.
  if (Utf8::Length(text) > _characterLimit || !CanSubmit(text)) FeedbackRejected();
}

void UIEnterNameDialog::OnKeyboardCancel(const std::string& text) {
  SetUsername(text);
  Confirm();
}

void UIEnterNameDialog::Confirm() { SimulateSubmit() ? FeedbackAccepted() : FeedbackRejected(); }

bool UIEnterNameDialog::Submit(std::string username) {
  // The name stays in the box even when it is refused.
  SetUsername(std::move(username));
  return SimulateSubmit();
}

bool UIEnterNameDialog::SimulateSubmit() {
  if (!CanSubmit()) return false;
  Submitted(this);
  return true;
}

void UIEnterNameDialog::FeedbackAccepted() { _confirmButtonWobble->PlayOnce(); }

void UIEnterNameDialog::FeedbackRejected() {
  const Node button = _confirmButtonWobble->RectTransform();
  Tweens::Kill(button);
  // Put back first, or a rejection during an earlier shake would start from wherever the button
  // had got to.
  button->SetAnchoredPosition(_restingButtonPos);
  // The first push goes either way at even odds: 16 to one side or 16 to the other by default.
  const Vec2 punch = Random::Cosmetic().Value() < 0.5f ? _confirmRejectPunch : -_confirmRejectPunch;
  Tweens::PunchPosition(button, {punch, 0}, _confirmRejectPunchDuration,
                        {.vibrato = _confirmRejectPunchVibro, .elasticity = 0});
}
