// What fits a canvas to the screen. Each of these acts once.
#pragma once

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

// Gives its object a canvas, seen through a camera, that is 960 units tall.
class UIScreenCanvas : public Component {
 public:
  static constexpr Vec2 baseReferenceResolution{640, 960};

 private:
  void OnWake() override;
};

namespace Vantu {

// On a screen narrower than 9:16 it makes its canvas taller, which keeps it about 540 units wide.
class CanvasModifier : public Component {
 public:
  static constexpr Vec2 baseReferenceResolution{640, 960};
  // As the last modifier left it.
  static inline Vec2 referenceResolution = baseReferenceResolution;

 private:
  void OnWake() override;
};

// Holds its rectangle clear of notches and of the home bar.
class CanvasSafeZone : public Component {
 public:
  bool adjustTop = true;
  bool adjustBottom = true;
  bool adjustYPosition = false;
  // In screen pixels.
  float safeAreaTopMinimum = 12;
  float safeAreaBottomMinimum = 12;

 private:
  void OnStart() override;
};

}  // namespace Vantu
