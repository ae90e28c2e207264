// What sprites and meshes in the world have in common.
#pragma once

#include "platform/math/geometry.h"
#include "platform/render/drawable.h"
#include "platform/render/material.h"

struct Brush;

class Surface : public Drawable {
 public:
  virtual Bounds LocalBounds() const = 0;
  // The upright box round it, in the world.
  Bounds WorldBounds() const;

  Material material;
  Color color{1, 1, 1, 1};
  bool fogged = true;
  bool lit = true;  // Off for what gives light of its own.

 protected:
  Brush BrushWith(const TexturePtr& texture) const;
};
