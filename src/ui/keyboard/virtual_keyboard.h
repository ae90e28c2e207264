// One showing of the device's keyboard.
#pragma once

#include <optional>
#include <string>

#include "platform/input/text_entry.h"

namespace Orvia {

enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };
enum class KeyboardType { Default, Ascii, Name, Number, Email };

class IVirtualKeyboard {
 public:
  virtual ~IVirtualKeyboard() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(std::string text) = 0;
  virtual bool Active() const = 0;
  // False takes it down.
  virtual void SetActive(bool active) = 0;
  virtual KeyboardStatus Status() const = 0;
};

// Takes what the player types, on a touch screen or on keys. Enter finishes it.
class NativeMobileKeyboard : public IVirtualKeyboard {
 public:
  NativeMobileKeyboard(std::string text, int characterLimit);

  std::string Text() const override { return _entry ? _entry->Text() : _textWhenDown; }
  void SetText(std::string text) override;
  bool Active() const override { return _entry && !_entry->IsDone(); }
  void SetActive(bool active) override;
  KeyboardStatus Status() const override;

 private:
  int _characterLimit;
  std::optional<TextEntry> _entry;
  std::string _textWhenDown;
};

// Only keeps what it is told, for where nobody types.
class DummyVirtualKeyboard : public IVirtualKeyboard {
 public:
  explicit DummyVirtualKeyboard(std::string defaultText) : _text(std::move(defaultText)) {}

  std::string Text() const override { return _text; }
  void SetText(std::string text) override { _text = std::move(text); }
  bool Active() const override { return _active; }
  void SetActive(bool active) override { _active = active; }
  KeyboardStatus Status() const override { return _status; }
  void SetStatus(KeyboardStatus status) { _status = status; }

 private:
  std::string _text;
  bool _active = false;
  KeyboardStatus _status = KeyboardStatus::Visible;
};

}  // namespace Orvia
