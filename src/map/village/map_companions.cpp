/*
 * Keeps small helpers in step with the map: sheets of frames played through a quad's texture
 * coordinates, pictures and a second camera that follow the main one, and values handed to
 * shaders. The components work apart from each other, except that MillWheel builds on
 * RPGObjectAttachment's update.
 */
#include "map/village/map_companions.h"

#include "game/map_light.h"
#include "map/village/map_object.h"
#include "platform/render/camera.h"
#include "platform/render/shaders.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"

namespace Vantu {

void MapObjectAnimatedFX::OnStart() {
  TheMeshFilter = Object()->Get<MeshRenderer>();
  // The quad has to exist before ShowFrame, which writes into its five vertices.
  if (TheMeshFilter) TheMeshFilter->mesh = MakeMapQuad({1, 1}, verticalOffset, Object()->LocalScale());
  currentFrame = static_cast<float>(startFrame);
  ShowFrame();
}

void MapObjectAnimatedFX::OnUpdate() {
  ShowFrame();
  const auto count = static_cast<float>(frames);
  // Eight frames over 2 seconds advance by one frame in 0.25 seconds.
  currentFrame += Time::Delta() / seconds * count;
  if (onComplete == CompleteStatus::Loop) {
    // A loop returns to startFrame, not to 0, and gives the last frame its full time. The other
    // modes end as soon as the count passes the last frame's number, and hold it there.
    if (currentFrame >= count) currentFrame = static_cast<float>(startFrame);
    return;
  }
  if (currentFrame <= count - 1) return;
  currentFrame = count - 1;
  if (onComplete == CompleteStatus::Hide) Object()->SetActive(false);
  if (onComplete == CompleteStatus::Delete) Destroy(Object());
}

void MapObjectAnimatedFX::ShowFrame() {
  if (!TheMeshFilter) return;
  const auto [row, column] = std::div(static_cast<int>(currentFrame), horizontalFrames);
  const Vec2 cell = 1.0f / Vec2(horizontalFrames, verticalFrames);
  // Rows are counted from the top but texture coordinates from the bottom. In a sheet of 4 by 2,
  // frame 5 is row 1, column 1, and its cell starts at (0.25, 0).
  const Rect frame = Rect::FromSize(Vec2(column, verticalFrames - 1 - row) * cell, cell);
  auto vertex = TheMeshFilter->mesh.vertices.begin();
  for (const Vec2 corner :
       {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight, Anchor::BottomLeft, Anchor::BottomLeft}) {
    (vertex++)->uv = frame.At(corner);
  }
}

void RPGObjectAttachment::OnStart() { offset = Object()->LocalPosition(); }

void RPGObjectAttachment::OnUpdate() {
  const auto camera = Camera::Main();
  if (!camera) return;
  const Node parent = Object()->Parent();
  // The offset is scaled by the parent, then turned with the camera: (0, 1, 0) on a parent of
  // scale 2 lies 2 units along the camera's up.
  Object()->SetPosition(parent->Position() + camera->Object()->Rotation() * (parent->LocalScale() * offset));
  Object()->SetLocalRotation(camera->Object()->LocalRotation());
}

void MillWheel::OnUpdate() {
  constexpr float kSecondsPerTurn = 5;
  angle += Time::Delta() / kSecondsPerTurn;
  RPGObjectAttachment::OnUpdate();
  // The base update sets the rotation to the camera's, so the turn has to be added after it or it
  // would be overwritten. After 1.25 seconds the angle is 0.25 turns, or 90 degrees.
  Object()->SetLocalRotation(Object()->LocalRotation() * Math::AngleAxis(angle * 360, Axis::Forward));
}

void RPGSkeletonObject::OnLateUpdate() {
  Object()->Get<Surface>()->material.SetColor("_ColorMultiplier", Game::vrin_environmentColorClamped());
}

// The object is laid flat, so its own y runs along the world's z.
void RPGMapShaderHack::OnWake() {
  const Vec3 size = Object()->LocalScale();
  // A scale of (40, 30, 1) centred on the origin starts at (-20, -0.5, -15), while the scale
  // itself is published in the object's own order.
  const Vec3 start = Object()->Position() - Vec3(size.x, size.z, size.y) / 2.0f;
  Shaders::Globals().SetVector("_vrin_mapstartposition", {start, 0});
  Shaders::Globals().SetVector("_vrin_mapscale", {size, 0});
}

void CameraMapUnblur::OnLateUpdate() {
  const auto main = Camera::Main();
  if (!main) return;
  Object()->SetPosition(main->Object()->Position());
  Object()->SetRotation(main->Object()->Rotation());
  Object()->Get<Camera>()->fieldOfView = main->fieldOfView;
}

}  // namespace Vantu

void MarkerBasic::OnStart() {
  if (const auto renderer = Object()->Get<MeshRenderer>()) renderer->SetEnabled(false);
}
