// The start screen's play button, which swells and fades away when it is hidden.
#pragma once

#include "core/observables/properties.h"
#include "ui/listening_component.h"

class Button;
class CanvasGroup;
class Label;

class LoginPlayButton : public ListeningComponent {
 public:
  Ref<CanvasGroup> _canvasGroup;
  Ref<Button> _button;
  Ref<Label> _textbox;

  Framework::StringProperty text;
  Framework::BoolProperty isVisible;
  Event<> pressed;

 private:
  void OnEnable() override;
  void Show(bool visible);
};
