// Signals that ask for a panel, a dialog or a toast, or tell that one came or went. A request is lost
// when no controller for it is enabled. Texts are already translated, and any callback may be empty.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "messaging/hub.h"
#include "platform/base/delegate.h"
#include "platform/base/ref.h"

class Component;

namespace Signals {

struct ShowIAPPanel {
  ShowIAPPanel(Ref<Component> parent, bool displayDarkBG, std::string intent, Action onSuccess = {},
               Action onFailure = {})
      : parent(std::move(parent)),
        displayDarkBG(displayDarkBG),
        onSuccess(std::move(onSuccess)),
        onFailure(std::move(onFailure)),
        intent(std::move(intent)) {}

  Ref<Component> parent;  // who asks, if anyone
  bool displayDarkBG;
  Action onSuccess;
  Action onFailure;
  std::string intent;
};

struct HideIAPPanel {};

struct ShowRedealTopUpDialog {};
struct HideRedealTopUpDialog {};
struct RedealTopUpDialogPresenting {};
struct RedealTopUpDialogPresented {};
struct RedealTopUpDialogDismissed {};

struct ShowBattleQuitPrompt {
  Action onConfirm;
  Action onCancel;
};

// The device's own alert. Its cancel button, if it has one, comes last, and its action also runs when
// the alert is dismissed without a choice.
class ShowNativeDialogPrompt {
 public:
  struct Button {
    std::string label;
    Action action;
  };

  ShowNativeDialogPrompt(std::string title, std::string message);
  ShowNativeDialogPrompt(std::string title, std::string message, std::string okButton, Action okAction);
  ShowNativeDialogPrompt(std::string title, std::string message, std::string okButton, Action okAction,
                         std::string cancelButton, Action cancelAction);
  ShowNativeDialogPrompt(std::string title, std::string message, std::string option1, Action option1Action,
                         std::string option2, Action option2Action, std::string cancelButton,
                         Action cancelAction);

  const std::vector<Button>& Buttons() const { return _buttons; }
  const Action& CancelAction() const { return _cancelAction; }

  std::string title;
  std::string message;

 private:
  void AddCancelButton(std::string label, Action action);

  std::vector<Button> _buttons;
  Action _cancelAction;
};

struct ShowNotificationPopup {
  std::string message;
  float stayDurationSec = 1;
};

struct ShowPrivacyPolicyDialog {
  Action termsAction;
  Action privacyAction;
  Action acceptAction;
};

struct OpenDialog {
  std::string title;
  std::string body;
  std::string confirm;
  Action onConfirm;
  Action onCancel;
};

struct OpenPlayerNameDialog {
  std::string playerName;
};

}  // namespace Signals
