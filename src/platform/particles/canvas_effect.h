// Has a canvas draw the particles or the trail of this object: in sibling order, faded by its groups
// and cut by its masks.
#pragma once

#include "platform/widgets/graphics/graphic.h"

class CanvasEffect : public Graphic {
 public:
  // Particles turn to the view themselves, whichever way their object is turned.
  CanvasEffect() { twoSided = true; }

  void Paint(Painter& painter, const Mat4& toWorld, Brush brush) override;
};
