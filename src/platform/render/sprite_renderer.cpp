/*
 * Draws a sprite as a single quad, placed by its object's matrix or turned towards the camera.
 * Quad supplies the corners for both drawing and bounds, so flips and scale affect the two alike.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/painter.h"
#include "platform/scene/scene_object.h"

namespace {

Mat4 Placement(const SceneObject& object, Billboard billboard, const Viewpoint& view) {
  if (billboard == Billboard::Off) return object.LocalToWorld();
  const bool upright = billboard == Billboard::Upright;
  // Dropping y keeps the picture vertical however far the camera tilts; normalising restores the
  // width lost by that.
  const Vec3 right = upright ? Math::Normalised(Vec3(view.right.x, 0, view.right.z)) : view.right;
  const Vec3 up = upright ? Axis::Up : view.up;
  const Vec3 scale = object.WorldScale();
  // Only the object's scale and position are used here, so its own rotation does not show on a
  // billboard.
  return {Vec4(right * scale.x, 0), Vec4(up * scale.y, 0), Vec4(view.forward, 0), Vec4(object.Position(), 1)};
}

}  // namespace

void SpriteRenderer::Draw(Painter& painter) {
  if (!sprite) return;
  static Mesh quad;
  quad.Clear();
  quad.AddRect(Quad(), {sprite.uvMin, sprite.uvMax});
  painter.Draw(quad, Placement(*Object(), billboard, painter.View()), BrushWith(sprite.texture));
}

Bounds SpriteRenderer::LocalBounds() const {
  const Rect quad = Quad();
  // Sorts the corners again, since a flipped quad would otherwise give a box of negative size.
  return {Vec3(glm::min(quad.min, quad.max), 0), Vec3(glm::max(quad.min, quad.max), 0)};
}

// A flip leaves `min` beyond `max`.
Rect SpriteRenderer::Quad() const {
  const Vec2 scale = Vec2(flipX ? -1 : 1, flipY ? -1 : 1) / pixelsPerUnit;
  return {sprite.QuadMin() * scale, sprite.QuadMax() * scale};
}
