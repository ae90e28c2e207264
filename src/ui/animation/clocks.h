// Clocks that are only for show.
#pragma once

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace Vantu {

// Floats up with its hands whirling, and is gone. Its object needs a canvas group.
class Clockface : public Component {
 public:
  Node bigHand;
  Node littleHand;
  float startDelay = 0;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void Turn();

  // Degrees; the hands' speeds are seconds to a turn.
  float bigHandRotation = 0;
  float littleHandRotation = 0;
  float bigHandSpeed = 1;
  float littleHandSpeed = 1;
  float clockRotation = 0;
  float clockRotationSpeed = 0;
  float anim = 0;
  Vec3 originalPos;
  Vec3 targetPos;
};

}  // namespace Vantu

// A hand that ticks round. Ticks are measured in the seconds of a dial: six degrees each.
class UITickingClockWidget : public Component {
 public:
  void Tick();

  bool _forward = true;
  Node _handRect;
  float _ticksPerSecond = 1;
  float _duration = 0.2f;
  float _minTickSizeSeconds = 1;
  float _maxTickSizeSeconds = 1;

 private:
  void OnEnable() override;
  void OnDisable() override;

  float _handleAngle = 0;
};
