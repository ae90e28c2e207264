/*
 * Each late update measures how wide the bones spread, scales the blob to that, lays it on the
 * ground and turns it to the camera. Waking must come before enabling, because the parent it finds
 * is where enabling looks for the skeleton. With no bones to measure, the blob keeps its size.
 */
#include "fx/rendering/shadow.h"

#include <algorithm>

#include "core/extensions/text.h"
#include "fx/rendering/face_camera.h"
#include "platform/math/scalars.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/surface.h"
#include "platform/scene/scene_object.h"

namespace {

// Beyond the outermost bones, both sides together.
constexpr float kOverhang = 0.5f;
constexpr float kFullOpacity = 0.5f;
constexpr float kFadeStarts = 5;
constexpr float kFadeEnds = 12.5f;
constexpr float kPalestShade = 0.5f;

}  // namespace

void Shadow::OnWake() {
  _surface = Object()->GetInChildren<Surface>();
  if (const Node parent = Object()->Parent()) trackObject = parent;
}

void Shadow::OnEnable() {
  _camera = Camera::Main();
  // Out of the pool, it must not keep the shape of whatever it lay under before.
  SetSkeleton(trackObject ? trackObject->Get<::Skeleton>() : nullptr);
}

void Shadow::OnStart() {
  _surface->order = DrawOrder::kShadows;
  Shade(kFullOpacity);
}

void Shadow::SetSkeleton(Ref<::Skeleton> skeleton) {
  skel = skeleton;
  shadowBones = skel ? skel->Bones() : std::vector<Bone>();
  // The name is upper-cased first, so the mark counts in capitals or small letters.
  std::erase_if(shadowBones, [](const Bone& bone) {
    return Extensions::ToUpper(bone.Name()).find("IGNORE") != std::string::npos;
  });
}

void Shadow::OnLateUpdate() {
  // The camera is looked up on enabling only. If there was none then, the shadow stands still
  // until it is enabled again.
  if (!_camera) return;
  const std::optional<float> ground = Vantu::GroundHeightUnder(Object()->Position());
  Vec3 position = FitToBones();
  if (ground) position = Vec3(position.x, *ground, position.z) + offset;
  Object()->SetPosition(position);
  Vantu::TurnToCamera(Object());

  if (!fadeShadowOverDistance) return;
  const float distance = glm::distance(_camera->Object()->Position(), position);
  // Half opaque up to a distance of 5, 0.25 at 8.75, and gone from 12.5.
  const float opacity = kFullOpacity * (1 - Math::InverseLerp(kFadeStarts, kFadeEnds, distance));
  // The starting value, -1, equals no opacity, so the first pass writes the colour.
  if (std::exchange(previousShadowAlpha, opacity) != opacity) Shade(opacity);
}

Vec3 Shadow::FitToBones() {
  if (!skel || shadowBones.empty()) return Object()->Position();

  const auto across = [](const Bone& bone) { return bone.Position().x; };
  const auto [leftmost, rightmost] = std::ranges::minmax(shadowBones, {}, across);
  const float left = across(leftmost);
  const float right = across(rightmost);
  // Bones from -0.6 to 1 give a width of 2.1 before scaleFactor, and a centre 0.2 along the
  // parent's right.
  Object()->SetLocalScale(Vec3(right - left + kOverhang, 1, 1) * scaleFactor);

  const Node parent = Object()->Parent();
  return parent ? parent->Position() + parent->Right() * (left + right) / 2.f : Object()->Position();
}

void Shadow::Shade(float opacity) const {
  const AtmosphereSettings& air = Atmosphere::Current();
  // An ambient intensity above 0.5 counts as 0.5, so strong ambient light does not wash the shadow
  // out.
  _surface->color =
      (air.ambientColor * Math::Clamp(air.ambientIntensity, 0, kPalestShade)).WithAlpha(opacity);
}
