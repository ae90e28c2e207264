#include "ui/keyboard/virtual_keyboard_service.h"

#include "core/logging/channel_logger.h"
#include "platform/input/input.h"
#include "platform/widgets/system/console_commands.h"
#include "ui/keyboard/name_rule.h"

namespace Orvia {
namespace {

const Framework::ChannelLogger logger("vkb");

constexpr std::string_view kTypeCommand = "vkb";

}  // namespace

void VirtualKeyboardServiceProvider::OnEnable() {
  FollowChanges(unsanitisedText, [this](const std::string& typed) { Clean(typed); });
  sanitizedText.Subscribe(this, &VirtualKeyboardServiceProvider::OnCleanTextChanged);
  ConsoleCommands::Add(std::string(kTypeCommand), "Set the text of the open keyboard",
                       [this](std::string text) { SetKeyboardText(std::move(text)); });
}

void VirtualKeyboardServiceProvider::OnDisable() {
  ConsoleCommands::Remove(kTypeCommand);
  sanitizedText.Unsubscribe(this, &VirtualKeyboardServiceProvider::OnCleanTextChanged);
  ListeningComponent::OnDisable();
}

void VirtualKeyboardServiceProvider::Open(std::string text, KeyboardType keyboardType, bool autocorrection,
                                          bool multiline, bool secure, bool alert,
                                          std::string textPlaceholder, int characterLimit, bool hideInput) {
  _cachedOptions = {
      text,           keyboardType, autocorrection, multiline, secure, alert, std::move(textPlaceholder),
      characterLimit, hideInput};
  RaiseKeyboard(text);
  _isOpen = true;
  _originalText = text;
  unsanitisedText = std::move(text);
  Opened();
  logger.Info("Opened");
}

void VirtualKeyboardServiceProvider::Close() {
  TakeDownKeyboard();
  _isOpen = false;
  Closed();
  logger.Info("Closed");
}

void VirtualKeyboardServiceProvider::SetKeyboardText(std::string text) {
  if (_isOpen && _keyboard) _keyboard->SetText(std::move(text));
}

void VirtualKeyboardServiceProvider::OnLateUpdate() {
  if (_keyboard) PollKeyboard();
  if (_keyboard && ::Input::WentDown(Key::Back)) Cancel();

  if (_isOpen && (!_keyboard || !_keyboard->Active())) {
    logger.Info("Force open 1");
    RaiseKeyboard(_cachedOptions.text);
    _keyboard->SetText(unsanitisedText);
  }
}

// Any listener may close the service, and the keyboard goes with it.
void VirtualKeyboardServiceProvider::PollKeyboard() {
  switch (_keyboard->Status()) {
    case KeyboardStatus::Visible: unsanitisedText = _keyboard->Text(); break;
    case KeyboardStatus::Done:
      unsanitisedText = _keyboard->Text();  // The last letters may have come in the same frame.
      Submit();
      break;
    case KeyboardStatus::Canceled: Cancel(); break;
    case KeyboardStatus::LostFocus:
      logger.Info("LostFocus: " + ForLog(_keyboard->Text()));
      RaiseKeyboard(_keyboard->Text());
      break;
  }
}

void VirtualKeyboardServiceProvider::OnAppPause(bool paused) {
  if (!paused && _isOpen) Submit();
}

void VirtualKeyboardServiceProvider::OnAppFocus(bool focused) {
  if (focused && _isOpen) Submit();
}

void VirtualKeyboardServiceProvider::RaiseKeyboard(std::string text) {
  TakeDownKeyboard();
  Options options = _cachedOptions;
  options.text = std::move(text);
  _keyboard = makeKeyboard ? makeKeyboard(options)
                           : std::make_unique<NativeMobileKeyboard>(options.text, options.characterLimit);
}

void VirtualKeyboardServiceProvider::TakeDownKeyboard() {
  if (const auto keyboard = std::exchange(_keyboard, nullptr)) keyboard->SetActive(false);
}

void VirtualKeyboardServiceProvider::Clean(const std::string& typed) {
  const std::string clean = CleanName(typed);
  if (_keyboard) _keyboard->SetText(clean);
  sanitizedText = clean;
  unsanitisedText = clean;
}

void VirtualKeyboardServiceProvider::OnCleanTextChanged(const std::string& previous,
                                                        const std::string& current) {
  if (_keyboard) _keyboard->SetText(current);
  Changed(current);
  logger.Info("Changed from {} to {}", ForLog(previous), ForLog(current));
}

void VirtualKeyboardServiceProvider::Submit() {
  const std::string text = sanitizedText;
  Submitted(text);
  logger.Info("Submitted `{}`", ForLog(text));
}

void VirtualKeyboardServiceProvider::Cancel() {
  unsanitisedText = _originalText;
  Cancelled(_originalText);
  logger.Info("Cancelled `{}`", ForLog(_originalText));
}

std::string VirtualKeyboardServiceProvider::ForLog(const std::string& text) const {
  return _cachedOptions.secure ? "(hidden)" : text;
}

}  // namespace Orvia
