// A button whose being held can be followed, and the squeeze that follows it.
#pragma once

#include "core/observables/properties.h"
#include "platform/tween/ease.h"
#include "platform/widgets/controls/button.h"
#include "ui/listening_component.h"

class UIButton : public Button {
 public:
  // One click, in the next frame.
  void Press() { _fakePressed = true; }

  Framework::BoolProperty isPressed;

 private:
  void OnUpdate() override;

  bool _fakePressed = false;
};

class UIButtonFeedback : public ListeningComponent {
 public:
  float _defaultScale = 1;
  float _pressedScale = 1;
  float _lerpTime = 0.1f;  // On release. A press shows at once.
  Ref<UIButton> _button;
  Node _target;  // By default, this object.
  Ease _easeCurve = Ease::Linear;

 private:
  void OnEnable() override;
};
