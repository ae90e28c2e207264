/*
 * Gives world surfaces their upright bounds and the brush they are painted with, both worked out
 * afresh on each call.
 */
#include "platform/render/surface.h"

#include "platform/render/painter.h"
#include "platform/scene/scene_object.h"

Bounds Surface::WorldBounds() const {
  const Bounds local = LocalBounds();
  const Mat4& toWorld = Object()->LocalToWorld();
  Vec3 size(0);
  // Adds up how far each local side reaches along the world axes. A 2 x 1 box turned 45 degrees
  // about z becomes 0.71 * 2 + 0.71 * 1, about 2.12, wide and high.
  for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(toWorld[axis])) * local.Size()[axis];
  return Bounds::Around(Object()->ToWorld(local.Centre()), size);
}

Brush Surface::BrushWith(const TexturePtr& texture) const {
  // The brush only borrows the texture and this material, so both must outlive its use.
  return {.texture = texture.get(), .material = &material, .tint = color, .fogged = fogged, .lit = lit};
}
