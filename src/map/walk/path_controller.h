// The fixed route of a level that has one. The woods are walked freely, so every answer is empty.
#pragma once

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace Vantu {

class PathController : public Component {
 public:
  float getPathLength() const { return 0; }
  Vec3 getPathPosition(float /*distance*/) const { return {}; }
  Vec3 getPathDirection(float /*distance*/) const { return {}; }
  Quat getPathRotation(float distance) const { return Math::LookRotation(getPathDirection(distance)); }
};

}  // namespace Vantu
