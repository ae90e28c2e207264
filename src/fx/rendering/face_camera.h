// Keeps a flat thing standing on the ground, and turned to the camera about the vertical.
#pragma once

#include <optional>

#include "platform/math/vectors.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace Vantu {

inline constexpr LayerMask kGroundLayers = Layers::Mask(8);

// The height of the ground below a point, looked for from `lift` above it.
std::optional<float> GroundHeightUnder(Vec3 point, float lift = 1.5f);
// Does nothing while there is no main camera.
void TurnToCamera(Node object);

class FaceCamera final : public Component {
 public:
  Vec3 offset;
  bool stickToGround = true;

  void updatePositionAndAngle();

 private:
  void OnLateUpdate() override { updatePositionAndAngle(); }
};

}  // namespace Vantu
