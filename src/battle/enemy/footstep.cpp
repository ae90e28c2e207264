/*
 * Grows or shrinks a footprint towards its wanted visibility each frame, then sets it on the
 * ground and turns it to the camera.
 */
#include "battle/enemy/footstep.h"

#include "core/util/interpolate.h"
#include "fx/rendering/face_camera.h"
#include "platform/math/scalars.h"
#include "platform/render/drawable.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"

namespace {

constexpr float kGrowSeconds = 0.65f;

}  // namespace

void Footstep::OnStart() {
  if (const auto print = Object()->GetInChildren<Drawable>()) print->order = DrawOrder::kShadows;
}

void Footstep::OnLateUpdate() {
  // A frame of 0.13 seconds moves this by 0.2, so a change of mind midway carries on from the
  // present size.
  visibility = Math::MoveTowards(visibility, isVisible ? 1 : 0, Time::Delta() / kGrowSeconds);
  Object()->SetLocalScale(Interpolate::easeOutBack(0, 1, visibility));

  const Vec3 place = Object()->Position();
  if (const auto ground = Vantu::GroundHeightUnder(place))
    Object()->SetPosition(Vec3(place.x, *ground, place.z) + offset);
  Vantu::TurnToCamera(Object());
}
