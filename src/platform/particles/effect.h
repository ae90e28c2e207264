// What particles and trails have in common: they can be drawn in the world, or inside a canvas.
#pragma once

#include "platform/render/drawable.h"
#include "platform/render/painter.h"
#include "platform/render/sprite.h"

// Cameras draw it, unless its object also has a CanvasEffect.
class Effect : public Drawable {
 public:
  Effect() { order = DrawOrder::kEffects; }

  void Draw(Painter& painter) final { Paint(painter, {.fogged = fogged}); }
  bool IsSeenBy(const Camera& camera) const final;

  virtual void Paint(Painter& painter, Brush brush) = 0;

  bool fogged = true;
};

// A white disc that fades out to its rim, for effects that have no picture of their own.
const Sprite& SoftGlow();
