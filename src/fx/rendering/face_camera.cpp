/*
 * Finds the ground with a ray straight down, and turns things by the camera's view direction, not
 * towards its position, so that they stand parallel.
 */
#include "fx/rendering/face_camera.h"

#include "platform/physics/raycast.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace Vantu {

std::optional<float> GroundHeightUnder(Vec3 point, float lift) {
  // Starting higher finds ground that the point has sunk under, by less than 1.5 at the default
  // lift.
  const auto ground = Physics::RaycastDown(point + Axis::Up * lift, kGroundLayers);
  return ground ? std::optional(ground->point.y) : std::nullopt;
}

void TurnToCamera(Node object) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 view = camera->Object()->Forward();
  // Without dropping y, a camera that looks down would tilt the object.
  object->SetRotation(Math::LookRotation({view.x, 0, view.z}));
}

void FaceCamera::updatePositionAndAngle() {
  const Vec3 position = Object()->Position();
  if (const auto ground = stickToGround ? GroundHeightUnder(position) : std::nullopt) {
    Object()->SetPosition(Vec3(position.x, *ground, position.z) + offset);
  }
  TurnToCamera(Object());
}

}  // namespace Vantu
