// Children on a fan or on a ring. They follow the angle, radius and pivot by themselves; after adding
// or removing a child, call RefreshLayout.
#pragma once

#include "core/observables/properties.h"
#include "platform/math/vectors.h"
#include "ui/listening_component.h"

class CircularLayoutGroup : public ListeningComponent {
 public:
  void RefreshLayout() { RefreshLayout(Angle, Radius); }
  void RefreshLayout(float segmentAngle, float radius);

  Vec3 scale{1};                     // Only y has an effect.
  Framework::FloatProperty Angle;    // Degrees between neighbours.
  Framework::FloatProperty Radius;   // In world units.
  Framework::PercentProperty Pivot;  // Which of them is at angle 0: from the first (0) to the last (1).

 private:
  void OnEnable() override;
  virtual void Place(Node child, float angle, float radius) const = 0;
};

// A child at angle 0 stands upright at the group's position.
class RadialLayoutGroup : public CircularLayoutGroup {
  void Place(Node child, float angle, float radius) const override;
};

// A child at angle 0 hangs upside down below the group's position.
class RingLayoutGroup : public CircularLayoutGroup {
  void Place(Node child, float angle, float radius) const override;
};
