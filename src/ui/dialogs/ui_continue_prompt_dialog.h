// A prompt to go on, which takes touches only while it is open. Something else slides it in and out.
#pragma once

#include "core/observables/properties.h"
#include "ui/listening_component.h"

class Button;
class CanvasGroup;
class ModalDialog;

class UIContinuePromptDialog : public ListeningComponent {
 public:
  Framework::BoolProperty& IsOpen() const;
  Ref<Button> ConfirmButton() const { return _confirmButton; }
  void Show() { IsOpen() = true; }
  void Dismiss() { IsOpen() = false; }

  Ref<CanvasGroup> _canvasGroup;
  Ref<ModalDialog> _dialog;
  Ref<Button> _confirmButton;

 private:
  void OnEnable() override;
};
