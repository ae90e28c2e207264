/*
 * Turns points between world, viewport and screen space, and keeps track of which cameras are
 * enabled. Cameras join a shared roster when enabled and leave it when disabled; the main camera
 * and the drawing order are both read from there. The viewport conversions hold the lens
 * arithmetic, and the screen ones only add the pixel rectangle to it. Sizes and matrices are
 * worked out afresh at each call, so a changed field counts at once.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/roster.h"
#include "platform/scene/scene_object.h"

namespace {

// A camera's scale plays no part in what it sees.
Vec3 ToView(const SceneObject& camera, const Vec3& point) {
  return glm::inverse(camera.Rotation()) * (point - camera.Position());
}

Vec2 ViewSizeAt(const Camera& camera, float distance) {
  return Vec2(camera.Aspect(), 1) * camera.ViewHeightAt(distance);
}

}  // namespace

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : Roster<Camera>::Members()) {
    if (camera->Object()->Tag() == kMainTag) return camera;
  }
  return {};
}

std::vector<Ref<Camera>> Camera::AllEnabled() {
  std::vector<Ref<Camera>> cameras = Roster<Camera>::Members();
  // The sort is stable, so cameras of equal order keep their order in the roster.
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });
  return cameras;
}

Ref<Camera> Camera::Overlay() {
  constexpr float kDistance = 500;
  static Ref<Camera> overlay;
  if (!overlay) {
    const Node object = SceneObject::Create("OverlayCamera");
    object->KeepAcrossScenes();
    overlay = object->Add<Camera>();
    overlay->orthographic = true;
    // With the camera at z = -500, a far plane of 1000 reaches to z = 500, which puts the plane z
    // = 0 in the middle of its range.
    overlay->farPlane = 2 * kDistance;
    overlay->cullingMask = 0;
    overlay->clear = CameraClear::Nothing;
    overlay->order = std::numeric_limits<int>::max();
  }
  // Set again at each call, to follow a change of screen size. On a screen 1080 high the half
  // height is 540 and the camera stands at y = 540, so the view's bottom edge lies at 0.
  overlay->orthographicSize = Screen::Size().y / 2;
  overlay->Object()->SetPosition({Screen::Size() / 2.0f, -kDistance});
  return overlay;
}

void Camera::OnEnable() { Roster<Camera>::Join(this); }

void Camera::OnDisable() { Roster<Camera>::Leave(this); }

Rect Camera::PixelRect() const {
  const Vec2 size = target ? target->Size() : Screen::Size();
  return {viewport.min * size, viewport.max * size};
}

float Camera::Aspect() const {
  const Vec2 size = PixelRect().Size();
  // A picture without area has no proportions; 1 avoids a division by zero.
  return size.x > 0 && size.y > 0 ? size.x / size.y : 1;
}

float Camera::ViewHeightAt(float distance) const {
  // With a 60 degree lens, the view at distance 10 is 2 * 10 * tan(30) = 11.5 units high. An
  // orthographic view ignores the distance.
  return 2 * (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
}

Mat4 Camera::WorldToClip() const {
  const Quat turn = glm::inverse(Object()->Rotation());
  Mat4 worldToView = glm::mat4_cast(turn);
  // Same as ToView(): turning (point - position) equals turning the point and adding the turned,
  // negated position.
  worldToView[3] = Vec4(turn * -Object()->Position(), 1);

  if (!orthographic) {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearPlane, farPlane) * worldToView;
  }
  const Vec2 half = ViewSizeAt(*this, 0) / 2.0f;
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) * worldToView;
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
  const Vec3 seen = ToView(*Object(), point);
  const Vec2 size = ViewSizeAt(*this, seen.z);
  // A perspective view has no size at the camera itself, so such a point is put in the middle.
  // Behind the camera the size is negative and the point comes out mirrored, so check z first.
  if (size.y == 0) return {0.5f, 0.5f, seen.z};
  return {Vec2(seen) / size + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
  const Vec3 seen((Vec2(point) - 0.5f) * ViewSizeAt(*this, point.z), point.z);
  return Object()->Position() + Object()->Rotation() * seen;
}

Vec3 Camera::ViewportToScreen(const Vec3& point) const { return {PixelRect().At(Vec2(point)), point.z}; }

Vec3 Camera::ScreenToViewport(const Vec3& point) const {
  const Rect pixels = PixelRect();
  return {(Vec2(point) - pixels.min) / pixels.Size(), point.z};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const { return ViewportToScreen(WorldToViewport(point)); }

Vec3 Camera::ScreenToWorld(const Vec3& point) const { return ViewportToWorld(ScreenToViewport(point)); }

Ray Camera::ViewportRay(Vec2 point) const {
  // The offset at distance 1 is also the slope of the ray. Orthographic rays have none and run
  // parallel.
  const Vec2 sideways = orthographic ? Vec2(0) : (point - 0.5f) * ViewSizeAt(*this, 1);
  return {ViewportToWorld({point, nearPlane}), Object()->Rotation() * glm::normalize(Vec3(sideways, 1))};
}

Ray Camera::ScreenRay(Vec2 point) const { return ViewportRay(Vec2(ScreenToViewport({point, 0}))); }

// The replacement shader stays this camera's own too, while the drawing order is taken over.
void Camera::CopyFrom(const Camera& other) {
  Object()->SetPosition(other.Object()->Position());
  Object()->SetRotation(other.Object()->Rotation());
  orthographic = other.orthographic;
  fieldOfView = other.fieldOfView;
  orthographicSize = other.orthographicSize;
  nearPlane = other.nearPlane;
  farPlane = other.farPlane;
  cullingMask = other.cullingMask;
  order = other.order;
  viewport = other.viewport;
  clear = other.clear;
  background = other.background;
}

void Camera::Render() { Renderer::DrawCamera(*this); }
