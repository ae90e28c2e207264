/*
 * Finds the nearest collider on the wanted layers by trying the roster's members one after
 * another.
 */
#include "platform/physics/raycast.h"

#include "platform/physics/collider.h"
#include "platform/scene/roster.h"
#include "platform/scene/scene_object.h"

std::optional<Physics::Hit> Physics::Raycast(const Ray& ray, LayerMask layers, float reach) {
  const Ray unit{ray.origin, Math::Normalised(ray.direction)};
  std::optional<Hit> nearest;
  for (const auto& collider : Roster<Collider>::Members()) {
    if (!Layers::Includes(layers, collider->Object()->Layer())) continue;
    // The best distance so far serves as the reach, so a farther collider gives no hit; of two
    // equally near, the later wins.
    if (const auto distance = collider->Hit(unit, nearest ? nearest->distance : reach)) {
      nearest = {collider->Object(), unit.At(*distance), *distance};
    }
  }
  return nearest;
}
