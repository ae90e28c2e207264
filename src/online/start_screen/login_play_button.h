// The start screen's play button, which swells and fades away when it is hidden.
#pragma once

#include "core/observables/properties.h"
#include "platform/scene/component.h"

class Button;
class CanvasGroup;
class Label;

class LoginPlayButton : public Component {
 public:
  Ref<CanvasGroup> _canvasGroup;
  Ref<Button> _button;
  Ref<Label> _textbox;

  Framework::StringProperty text;
  Framework::BoolProperty isVisible;
  Event<> pressed;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnClicked() { pressed(); }
  void OnTextChanged();
  void OnVisibilityChanged();
};
