// A squash and stretch that dies away.
#pragma once

#include "core/observables/properties.h"
#include "platform/math/curve.h"
#include "ui/listening_component.h"

class Button;

class UIWobble : public ListeningComponent {
 public:
  Node RectTransform() const { return _rectTransform ? _rectTransform : Object(); }
  // From the start, even in mid-wobble.
  void PlayOnce();
  void CancelPlayRoutine() { _playRoutine.Stop(); }

  // Seconds into the wobble. A screen may drive it itself.
  Framework::FloatProperty time;

  Node _rectTransform;  // By default, this object.
  float _duration = 1;
  float _amplitude = 1;
  float _frequency = 1;
  Curve _falloff = Curve::Linear({{0, 1}, {1, 0}});
  Curve _scale = Curve::Constant(1);

 private:
  void OnEnable() override;
  void Refresh(float seconds);
  Routine Wobble();

  RoutineHandle _playRoutine;
};

class UIWobbleButton : public ListeningComponent {
 public:
  Ref<UIWobble> _wobble;
  Ref<Button> _button;

 private:
  void OnEnable() override;
};
