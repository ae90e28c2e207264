// Asks the player to accept the privacy policy. Nothing but accepting closes it: play waits for that.
#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

class Button;
class ModalDialog;
class UICanvasPanel;

namespace Signals {
struct ShowPrivacyPolicyDialog;
}

class UIPrivacyPolicyDialog : public Component {
 public:
  Ref<ModalDialog> modalDialog;
  Ref<UICanvasPanel> canvas;
  Ref<Button> termsButton;
  Ref<Button> privacyButton;
  Ref<Button> acceptButton;

  Event<> TermsPressed;
  Event<> PrivacyPressed;
  Event<> AcceptPressed;

  void Show();
  void Hide();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnTermsClicked() { TermsPressed(); }
  void OnPrivacyClicked() { PrivacyPressed(); }
  void OnAcceptClicked() { AcceptPressed(); }
};

// Shows the dialog when the privacy service asks for it.
class PrivacyPolicyDialogController : public Component {
 public:
  Ref<UIPrivacyPolicyDialog> dialog;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnRequestShowDialog(const Signals::ShowPrivacyPolicyDialog& request);
};
