#include "ui/layout/circular_layout_groups.h"

#include "platform/math/scalars.h"
#include "platform/scene/scene_object.h"

void CircularLayoutGroup::OnEnable() {
  const auto refresh = [this](float) { RefreshLayout(); };
  FollowChanges(Radius, refresh);
  FollowChanges(Angle, refresh);
  Follow(Pivot, refresh);
}

void CircularLayoutGroup::RefreshLayout(float segmentAngle, float radius) {
  const float spread = segmentAngle * static_cast<float>(Object()->ChildCount() - 1);
  float angle = -spread * Math::Clamp01(Pivot);
  for (const Node child : Object()->Children()) {
    Place(child, angle, radius);
    angle += segmentAngle;
  }
}

void RadialLayoutGroup::Place(Node child, float angle, float radius) const {
  const Vec3 centre = Object()->Position() - Object()->Up() * radius;
  child->SetRotation(Object()->Rotation() * Math::Euler(0, 0, angle));
  child->SetPosition(centre + child->Up() * scale.y * radius);
}

void RingLayoutGroup::Place(Node child, float angle, float radius) const {
  child->SetRotation(Object()->Rotation() * Math::Euler(0, 0, angle + 180));
  child->SetPosition(Object()->Position() + child->Up() * scale.y * radius);
}
