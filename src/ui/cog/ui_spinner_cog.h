// A reel: objects on the rim of a wheel that turns about the horizontal, seen from the front.
// Angles are in degrees, and lengths in world units.
#pragma once

#include <vector>

#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

class CanvasGroup;

class UISpinnerCogElement : public Component {
 public:
  float Opacity() const;
  void SetOpacity(float opacity);
  // Pushes it in, and lets it come back.
  void Punch(float amount, float duration, Ease ease);
  void RaisePressedEvent() { Pressed(this); }

  Event<Ref<UISpinnerCogElement>> Pressed;
  float depth = 0;  // Added to the cog's.

 private:
  void OnEnable() override { Group(); }
  Ref<CanvasGroup> Group() const;

  Tween _punch;
};

class UISpinnerCog : public Component {
 public:
  static float CalcPitchAngle(float arcLength, float radius);
  static float CalcRadiusFromLengthAndAngle(float length, float angle);
  float CalcPitchAngleFromArc(float arcLength) const { return CalcPitchAngle(arcLength, radius); }
  float CalcArcFromPitchAngle(float angle) const;
  // Between neighbours.
  float PitchAngle() const { return CalcPitchAngleFromArc(distance); }

  float Distance() const { return distance; }
  void SetDistance(float value);
  float Radius() const { return radius; }
  void SetRadius(float value);
  float Rotation() const { return rotation; }
  // No further than the first or the last element.
  void SetRotation(float value);
  Node CachedTransform() const { return Object(); }

  // 1 at the front, down to 0 a quarter turn away.
  float CalcVisibility(int index) const;
  // -1 with no elements.
  int CalcNearestIndex() const;

  void AddElement(Node element);
  // These two leave the objects themselves.
  void RemoveElement(Node element);
  void Clear();

  float distance = 1;  // Between neighbours, along the rim.
  float radius = 1;
  float rotation = 0;
  bool isClamped = true;
  // What a change of distance or radius keeps: the pitch angle, and the element in front.
  bool locked = false;
  bool pinned = false;
  float depth = 0;  // How far all are drawn in from the rim.
  std::vector<Node> elements;

 private:
  void OnUpdate() override;
  float AngleOf(int index) const;
  void Resize(float newDistance, float newRadius);
};
