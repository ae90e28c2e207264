// Taps that the game makes itself, and questions about what a touch would hit. Points are screen pixels.
#pragma once

#include <vector>

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

class Canvas;

namespace Orvia::Input {

class InputModule : public Component {
 public:
  // Each becomes one whole tap, in order, with the next frame's input.
  void SimulateTouch(Vec2 screenPosition) { fakeTouches.push_back(screenPosition); }
  void SimulateTouch(Node rectangle);

  bool TryTouchCanvas(Vec2 screenPosition, Ref<Canvas>& canvas) const;
  bool TouchIntersectsCanvas(Vec2 screenPosition, Ref<Canvas> canvas) const;
  bool TouchIntersectsAt(Vec2 screenPosition, Node object) const;
  Vec2 CalcTouchPositionOf(Node rectangle) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ProcessFakeTouches();

  std::vector<Vec2> fakeTouches;
};

}  // namespace Orvia::Input
