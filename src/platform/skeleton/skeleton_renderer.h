// Shows its object's Skeleton in the world, standing in the object's x-y plane with its feet at the origin.
#pragma once

#include "platform/render/mesh.h"
#include "platform/render/surface.h"

class SkeletonRenderer : public Surface {
 public:
  void Draw(Painter& painter) override;
  // Of the rest pose.
  Bounds LocalBounds() const override;

 private:
  Mesh _mesh;
};
