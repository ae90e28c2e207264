/*
 * Draws the Skeleton on the same object with that object's transform, and draws nothing without
 * one.
 */
#include "platform/skeleton/skeleton_renderer.h"

#include "platform/render/painter.h"
#include "platform/scene/scene_object.h"
#include "platform/skeleton/skeleton.h"

void SkeletonRenderer::Draw(Painter& painter) {
  const Ref<Skeleton> skeleton = Object()->Get<Skeleton>();
  if (!skeleton) return;
  Brush brush = BrushWith(nullptr);
  brush.texture = skeleton->BuildMesh(_mesh, Color::White());
  painter.Draw(_mesh, Object()->LocalToWorld(), brush);
}

// Flat in z, and a default Rect's extent when there is no Skeleton.
Bounds SkeletonRenderer::LocalBounds() const {
  const Ref<Skeleton> skeleton = Object()->Get<Skeleton>();
  const Rect area = skeleton ? skeleton->RestBounds() : Rect();
  return {{area.min, 0}, {area.max, 0}};
}
