// For lighting a wood: settles at a creature's height, and tells what tint a figure would get there.
#pragma once

#include "fx/rendering/light_sampling.h"
#include "platform/physics/raycast.h"
#include "platform/scene/scene_object.h"

namespace Vantu {

class LightNodeTester final : public Component {
 public:
  Color Sample() const { return ScriptHelpers::GetAverageColorFromLightsAtPosition(Object()->Position(), 1); }

 private:
  void OnWake() override {
    constexpr Vec3 kLift{0, 0.5f, 0};
    if (const auto ground = Physics::RaycastDown(Object()->Position() + kLift)) {
      Object()->SetPosition(ground->point + kLift);
    }
  }
};

}  // namespace Vantu
