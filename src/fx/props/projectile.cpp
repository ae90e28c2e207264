/*
 * Each frame adds gravity to the velocity and the velocity to the position, with a ray cast along
 * that same step so that even a long one stops at the ground.
 */
#include "fx/props/projectile.h"

#include "fx/rendering/face_camera.h"
#include "game/scene.h"
#include "map/walk/free_roam_controller.h"
#include "platform/physics/raycast.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"

namespace Vantu {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};
constexpr float kFuseSeconds = 2.5f;
constexpr float kRumbleSeconds = 0.35f;

}  // namespace

void Projectile::resetPosition() { oldPosition = Object()->Position(); }

void Projectile::explode() {
  Destroy(Object());
  if (const auto walk = Game::getFreeRoamController()) walk->rumbleCamera(kRumbleSeconds);
}

void Projectile::OnUpdate() {
  // The hit that sets this also starts the fuse, so the fuse is lit once.
  if (landed) return;
  resetPosition();
  velocity += kGravity * Time::Delta();
  const Vec3 step = velocity * Time::Delta();
  const auto ground = Physics::Raycast({oldPosition, step}, kGroundLayers, glm::length(step));
  Object()->SetPosition(ground ? ground->point : oldPosition + step);

  landed = ground.has_value();
  if (landed) After(kFuseSeconds, {this, &Projectile::explode});
}

}  // namespace Vantu
