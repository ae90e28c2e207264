// Components that keep one object where another is.
#pragma once

#include <string>

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

class Canvas;

// In the world.
class TrackObject : public Component {
 public:
  Node objectToTrack;
  Vec3 objectOffset;

 private:
  void OnUpdate() override;
};

// By anchored position.
class TrackObjectRectTransform : public Component {
 public:
  Node objectToTrackRT;
  Vec3 objectOffset;

 private:
  void OnLateUpdate() override;
};

class SyncTransformPosition : public Component {
 public:
  Node _sourceTransform;
  Node _targetTransform;

 private:
  void OnUpdate() override;
};

// Tells those on other canvases where a rectangle is on the screen.
class CanvasElementLocator2d : public Component {
 public:
  Vec2 ScreenSpacePosition() const;

  Node _rectTransform;
  Ref<Canvas> _canvas;
};

// The target is anchored at its canvas's bottom left. With no locator, it looks for the tagged one.
class SyncAnchoredPositionToLocator : public Component {
 public:
  std::string _locatorTag;
  Ref<CanvasElementLocator2d> _sourceLocator;
  Node _targetTransform;
  Ref<Canvas> _canvas;

 private:
  void OnLateUpdate() override;
};

namespace Vantu {

// Takes its parent's anchored position, mirrored from side to side.
class AnchoredPositionNegator : public Component {
 private:
  void OnUpdate() override;
};

}  // namespace Vantu
