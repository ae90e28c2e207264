// A pointer that bobs along its own up direction, from wherever it stood when it started.
#pragma once

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace Vantu {

class InfoArrow final : public Component {
 public:
  // 0 at rest, 1 at the top of a bob.
  float bobFactor() const;

  Vec3 anchorPos;
  float animationOffset = 0;  // In radians.
  float amount = 32;
  float bobsPerSecond = 1.5f;

 private:
  void OnStart() override;
  void OnUpdate() override;

  float time = 0;
};

}  // namespace Vantu
