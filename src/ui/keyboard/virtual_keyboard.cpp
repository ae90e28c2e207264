#include "ui/keyboard/virtual_keyboard.h"

namespace Orvia {

NativeMobileKeyboard::NativeMobileKeyboard(std::string text, int characterLimit)
    : _characterLimit(characterLimit) {
  _entry.emplace(text, characterLimit);
}

void NativeMobileKeyboard::SetText(std::string text) {
  if (_entry) _entry->SetText(text);
  _textWhenDown = std::move(text);
}

void NativeMobileKeyboard::SetActive(bool active) {
  _textWhenDown = Text();
  _entry.reset();
  if (active) _entry.emplace(_textWhenDown, _characterLimit);
}

KeyboardStatus NativeMobileKeyboard::Status() const {
  if (!_entry) return KeyboardStatus::Canceled;
  return _entry->IsDone() ? KeyboardStatus::Done : KeyboardStatus::Visible;
}

}  // namespace Orvia
