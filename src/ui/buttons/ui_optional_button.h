// A button that fades in and out.
#pragma once

#include "core/observables/properties.h"
#include "ui/listening_component.h"

class Button;
class CanvasGroup;

class UIOptionalButton : public ListeningComponent {
 public:
  bool IsInteractable() const;
  // Sets the button's own flag, while isVisible works through the canvas group, so neither changes
  // the other.
  void SetIsInteractable(bool interactable);

  Framework::BoolProperty isVisible;
  Event<> Pressed;

  Ref<Button> _button;
  Ref<CanvasGroup> _canvasGroup;

 private:
  void OnEnable() override;
};
