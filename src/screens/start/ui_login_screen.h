// The start screen's buttons, and the dialog behind one of them. Their controller says what shows.
#pragma once

#include "core/observables/properties.h"
#include "ui/listening_component.h"

class CanvasGroup;
class LoginPlayButton;
class UIConfirmDialog;
class UIOptionalButton;

class UILoginScreen : public ListeningComponent {
 public:
  Ref<LoginPlayButton> PlayButton() const { return _playButton; }
  Ref<UIOptionalButton> LinkButton() const { return _linkButton; }

  // Takes effect while the component is enabled: a change fades the canvas group and leaves both
  // buttons' own flags as they are.
  Framework::BoolProperty isVisible;
  Framework::BoolProperty showPlayButton;
  // Governs _linkButton.
  Framework::BoolProperty showFacebookButton;

  Ref<LoginPlayButton> _playButton;
  Ref<UIOptionalButton> _linkButton;
  Ref<CanvasGroup> _canvasGroup;

 private:
  void OnEnable() override;
};

// Keeps no open flag of its own. IsOpen() asks the confirm dialog, so the two can't disagree.
class UILinkAccountDialog : public ListeningComponent {
 public:
  void Show();
  void Hide();
  bool IsOpen() const;

  Ref<UIConfirmDialog> _confirmDialog;
  Node _loginButtons;

 private:
  void OnEnable() override;
};
