// Rays against the colliders of the loaded scenes.
#pragma once

#include <limits>
#include <optional>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

struct Hit {
  Node object;
  Vec3 point;
  float distance = 0;
};

// The nearest collider whose object is on one of the layers. The direction may have any length.
std::optional<Hit> Raycast(const Ray& ray, LayerMask layers = Layers::kAll, float reach = kUnlimited);

inline std::optional<Hit> RaycastDown(Vec3 from, LayerMask layers = Layers::kAll, float reach = kUnlimited) {
  return Raycast({from, Axis::Down}, layers, reach);
}

}  // namespace Physics
