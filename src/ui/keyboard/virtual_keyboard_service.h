// The game's one way to type. The keyboard keeps coming back until its owner closes the service, and
// all that is typed passes through the name rule.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/observables/properties.h"
#include "core/services/service.h"
#include "ui/keyboard/virtual_keyboard.h"
#include "ui/listening_component.h"

namespace Orvia {

class IVirtualKeyboardService {
 public:
  virtual ~IVirtualKeyboardService() = default;
  virtual bool IsOpen() const = 0;
  virtual void Open(std::string text, KeyboardType keyboardType, bool autocorrection, bool multiline,
                    bool secure, bool alert, std::string textPlaceholder, int characterLimit,
                    bool hideInput) = 0;
  virtual void Close() = 0;

  Event<> Opened;
  Event<> Closed;
  // With the cleaned text. Coming back to the app submits it too.
  Event<std::string> Submitted;
  Event<std::string> Changed;
  // With the text that it was opened with.
  Event<std::string> Cancelled;
};

class VirtualKeyboardServiceProvider : public ListeningComponent, public IVirtualKeyboardService {
 public:
  using Provides = Framework::ServiceProvider<VirtualKeyboardServiceProvider, IVirtualKeyboardService>;

  struct Options {
    std::string text;
    KeyboardType keyboardType = KeyboardType::Default;
    bool autocorrection = false;
    bool multiline = false;
    bool secure = false;
    bool alert = false;
    std::string textPlaceholder;
    int characterLimit = 0;
    bool hideInput = false;
  };

  bool IsOpen() const override { return _isOpen; }
  void Open(std::string text, KeyboardType keyboardType, bool autocorrection, bool multiline, bool secure,
            bool alert, std::string textPlaceholder, int characterLimit, bool hideInput) override;
  void Close() override;

  // For developers: as if that had been typed. Ignored while closed.
  void SetKeyboardText(std::string text);

  Framework::StringProperty unsanitisedText;
  Framework::StringProperty sanitizedText;
  // None: the device's own.
  std::function<std::unique_ptr<IVirtualKeyboard>(const Options&)> makeKeyboard;

 private:
  void OnEnable() override;
  void OnDisable() override;
  // Late, so that an open dialog has had the back key before it can count as a cancel here.
  void OnLateUpdate() override;
  void OnAppPause(bool paused) override;
  void OnAppFocus(bool focused) override;

  void PollKeyboard();
  void RaiseKeyboard(std::string text);
  void TakeDownKeyboard();
  void Clean(const std::string& typed);
  void OnCleanTextChanged(const std::string& previous, const std::string& current);
  void Submit();
  void Cancel();
  std::string ForLog(const std::string& text) const;

  std::unique_ptr<IVirtualKeyboard> _keyboard;
  bool _isOpen = false;
  std::string _originalText;
  Options _cachedOptions;
};

}  // namespace Orvia
