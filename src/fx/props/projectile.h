// Falls to the ground, lies there a while, and goes off with a rumble.
#pragma once

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace Vantu {

class Projectile final : public Component {
 public:
  Vec3 velocity;
  Vec3 oldPosition;
  bool landed = false;

  void resetPosition();
  void explode();

 private:
  void OnUpdate() override;
};

}  // namespace Vantu
