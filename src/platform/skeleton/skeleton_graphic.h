// Shows its object's Skeleton in a canvas, with its feet at the object's pivot.
#pragma once

#include "platform/skeleton/skeleton_data.h"
#include "platform/widgets/graphics/graphic.h"

class SkeletonGraphic : public Graphic {
 public:
  void Paint(Painter& painter, const Mat4& toWorld, Brush brush) override;

  // Canvas units to one of skeleton space. By default a figure is the size it was drawn.
  float canvasUnitsPerUnit = kDrawingUnitsPerSkeletonUnit;

 private:
  Mesh _mesh;
};
