// Where the player types a name. It cannot be cancelled: every way out submits what is there.
#pragma once

#include <functional>
#include <string>

#include "core/observables/properties.h"
#include "core/services/injection.h"
#include "platform/math/vectors.h"
#include "ui/listening_component.h"

class Button;
class Label;
class ModalDialog;
class UIWobble;
namespace Orvia {
class IVirtualKeyboardService;
}

class UIEnterNameDialog : public ListeningComponent {
 public:
  // While it is enabled.
  static inline Ref<UIEnterNameDialog> instance;

  void Show(std::string initialName);
  // Both raise Submitted, and are true, only for a name that passes.
  bool Submit(std::string username);
  bool SimulateSubmit();
  void SimulateCancel() { Cancelled(this); }
  bool CanSubmit(const std::string& text) const { return !validationCriteria || validationCriteria(text); }
  bool CanSubmit() const { return CanSubmit(Username()); }

  // Trimmed, and with no zero-width spaces.
  std::string Username() const;
  void SetUsername(std::string username);
  void DebugSetUsername(std::string username) { SetUsername(std::move(username)); }
  void SetMaxLength(int characters) { _characterLimit = characters; }
  Node RectTransform() const { return Object(); }

  void FeedbackAccepted();
  void FeedbackRejected();

  Framework::BoolProperty isOpen;
  Event<Ref<UIEnterNameDialog>> Opened, Closed, Interacted, Submitted, Cancelled;
  // None accepts anything.
  std::function<bool(const std::string&)> validationCriteria;

  Ref<ModalDialog> _modalDialog;
  Ref<Button> _confirmButton, _dismissButton;
  Ref<Label> _inputTextbox;
  Node _titleRect;
  Vec2 _titlePos;
  Ref<UIWobble> _confirmButtonWobble;
  Vec2 _confirmRejectPunch{16, 0};
  float _confirmRejectPunchDuration = 1;
  int _confirmRejectPunchVibro = 16;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnAppPause(bool paused) override { OnAppFocus(!paused); }
  void OnAppFocus(bool focused) override;
  void OnToggleOpen(bool open);
  void OnKeyboardChanged(const std::string& text);
  void OnKeyboardCancel(const std::string& text);
  void OnValueChanged(const std::string& value);
  void Confirm();

  int _characterLimit = 16;
  Vec2 _restingButtonPos;
  Ref<Orvia::IVirtualKeyboardService> _keyboard;
  INJECTED_SERVICES(_keyboard)
};
