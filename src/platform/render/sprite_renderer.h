// A picture standing in the world, in its object's x-y plane with the sprite's pivot at the origin.
#pragma once

#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/render/surface.h"

enum class Billboard {
  Off,
  Upright,  // Turns about the vertical to face the camera: trees, figures.
  Full,     // Lies flat to the view: glows, puffs.
};

class SpriteRenderer : public Surface {
 public:
  void Draw(Painter& painter) override;
  Bounds LocalBounds() const override;

  Sprite sprite;
  float pixelsPerUnit = 100;  // Units of the sprite's size to one of the world.
  bool flipX = false;
  bool flipY = false;
  // Only turns the picture: the object, its children and its bounds stay as they are.
  Billboard billboard = Billboard::Off;

 private:
  Rect Quad() const;
};
