/*
 * Draws the Skeleton on the same object into a canvas, scaling its mesh before toWorld applies;
 * without a Skeleton it draws nothing.
 */
#include "platform/skeleton/skeleton_graphic.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/scene_object.h"
#include "platform/skeleton/skeleton.h"

void SkeletonGraphic::Paint(Painter& painter, const Mat4& toWorld, Brush brush) {
  const Ref<Skeleton> skeleton = Object()->Get<Skeleton>();
  if (!skeleton) return;
  brush.texture = skeleton->BuildMesh(_mesh, color);
  painter.Draw(_mesh, glm::scale(toWorld, Vec3(canvasUnitsPerUnit)), brush);
}
