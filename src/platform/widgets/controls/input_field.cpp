/*
 * Runs an editing session on a label: a text entry collects the typing, and a listener on the
 * input routing copies it to the field and its label. The entry, the caret and the listener begin
 * together in BeginEditing and end together in StopEditing. Disabling the field also ends the
 * session, but raises no event.
 */
#include "platform/widgets/controls/input_field.h"

#include "platform/input/input_dispatch.h"
#include "platform/time/time.h"
#include "platform/widgets/widgets.h"

namespace {

constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1;
constexpr float kSmallestText = 0.5f;

}  // namespace

InputField::InputField(Ref<Label> label) : _label(label), _text(label->text) {
  look = ButtonLook::Unchanging();
  // Without markup, typed tags stay plain characters.
  label->style.markup = false;
  label->style.wrap = false;
  label->style.minSize = label->style.size * kSmallestText;
}

void InputField::SetText(std::string text) {
  _text = std::move(text);
  _label->text = _text;
  if (_entry) _entry->SetText(_text);
}

void InputField::BeginEditing() {
  if (_entry || !IsLive()) return;
  _entry.emplace(_text, characterLimit);
  _textBeforeEditing = _text;
  _caret = _label->Object()->AddChild("Caret");
  _caret->Add<Image>(_label->color)->touchable = false;
  PlaceCaret();
  InputDispatch::Routing() += {this, &InputField::FollowInput};
}

void InputField::FollowInput() {
  if (!_entry) return;
  const bool cancelled = InputDispatch::TakeKey(Key::Back);
  // The old text goes through the entry, so TakeTyping restores it like any other edit and raises
  // `changed` if it differs.
  if (cancelled) _entry->SetText(_textBeforeEditing);
  TakeTyping();
  // A listener of `changed` may have disabled the field, which ends the session.
  if (!_entry) return;
  PlaceCaret();

  const bool done = _entry->IsDone();
  if (!done && !cancelled && !IsTouchedElsewhere()) return;
  StopEditing();
  // A copy, so that a listener of `submitted` that sets the text does not alter what `finished`
  // receives.
  const std::string text = _text;
  if (done) submitted(text);
  finished(text);
}

void InputField::TakeTyping() {
  std::string typed = _entry->Text();
  if (digitsOnly) std::erase_if(typed, [](char c) { return c < '0' || c > '9'; });
  const bool differs = typed != _text;
  // Also writes the filtered text back to the entry: "12a" becomes "12" there too when only digits
  // are allowed.
  SetText(typed);
  if (differs) changed(typed);
}

bool InputField::IsTouchedElsewhere() const {
  return std::ranges::any_of(InputDispatch::Touches(), [this](const Finger& finger) {
    if (!finger.down) return false;
    const auto hit = Pointer::TopHit(finger.position);
    // A touch that hits nothing counts as elsewhere.
    return !hit || !hit->object->IsAtOrBelow(*Object());
  });
}

void InputField::PlaceCaret() {
  const TextLayout& layout = _label->CurrentLayout();
  // Empty text has no last character to follow, so the caret stands at the left of the bounds.
  const float x = layout.characters.empty() ? layout.bounds.min.x : layout.characters.back().end;
  _caret->SetSize({kCaretWidth, layout.size});
  _caret->SetLocalPosition({x + kCaretWidth, layout.bounds.Centre().y, 0});
  _caret->Get<Image>()->SetEnabled(std::fmod(Time::Real(), kBlinkSeconds) < kBlinkSeconds / 2);
}

void InputField::StopEditing() {
  InputDispatch::Routing() -= {this, &InputField::FollowInput};
  _entry.reset();
  Destroy(std::exchange(_caret, {}));
}

void InputField::OnDisable() {
  Button::OnDisable();
  StopEditing();
}
