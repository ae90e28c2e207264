/*
 * Moves one value, popupAnimation, between 0 and 1 in 0.35 seconds and turns it into the picture's
 * size. The late update then places the picture afresh each frame, from the parent's bounds and
 * the camera's up direction.
 */
#include "map/village/rpg_popup.h"

#include "core/util/interpolate.h"
#include "platform/math/scalars.h"
#include "platform/render/camera.h"
#include "platform/render/surface.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"

namespace Vantu {

void RPGPopup::OnStart() {
  parentRenderer = Object()->Parent()->Get<Surface>();
  myRenderer = Object()->Get<Surface>();
}

void RPGPopup::OnUpdate() {
  constexpr float kSeconds = 0.35f;
  popupAnimation = Math::MoveTowards(popupAnimation, appearing ? 1 : 0, Time::Delta() / kSeconds);
  if (!appearing && popupAnimation <= 0) Destroy(Object());
}

void RPGPopup::OnLateUpdate() {
  constexpr Vec3 kClearance{0, 0.25f, 0};
  const Node camera = Camera::Main()->Object();
  const Bounds parent = parentRenderer->WorldBounds();
  const Vec3 anchorPos = Vec3(parent.Centre().x, parent.min.y, parent.min.z) + camera->Up() * parent.Size().y;

  const Node popup = Object();
  popup->SetLocalRotation(camera->LocalRotation());
  popup->SetLocalScale(Interpolate::easeOutBack(0, 1, popupAnimation));
  // Rotation and scale come first, since this reads the popup's up direction and its present size.
  // Adding half the height keeps the lower edge in place while the picture grows.
  popup->SetPosition(anchorPos + popup->Up() * myRenderer->WorldBounds().Size().y / 2.0f + kClearance);
  popup->SetLocalPosition(popup->LocalPosition() * Vec3(0, 1, 1));
}

}  // namespace Vantu
