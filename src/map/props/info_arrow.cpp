/*
 * Adds up its own time and sets the position afresh from the anchor each frame, so no error builds
 * up.
 */
#include "map/props/info_arrow.h"

#include <cmath>

#include "platform/math/scalars.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"

namespace Vantu {

float InfoArrow::bobFactor() const {
  // The absolute value makes each half wave a bob, so a factor of pi gives bobsPerSecond whole
  // bobs, and the pointer never dips below its anchor.
  return std::abs(std::sin(animationOffset + time * Math::kPi * bobsPerSecond));
}

void InfoArrow::OnStart() { anchorPos = Object()->AnchoredPosition3D(); }

void InfoArrow::OnUpdate() {
  time += Time::Delta();
  Object()->SetAnchoredPosition3D(anchorPos + Object()->Up() * bobFactor() * amount);
}

}  // namespace Vantu
