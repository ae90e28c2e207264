// How a sprite is cut and stretched over a rectangle.
#pragma once

#include "platform/math/geometry.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"

// The way an image grows as its fill amount goes from 0 to 1. The round ones start at twelve o'clock.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

struct ImageShape {
  bool operator==(const ImageShape&) const = default;

  // None: a plain rectangle. One with borders is nine-sliced.
  Sprite sprite;
  // Shrinks about the pivot to the sprite's own proportions.
  bool keepAspect = false;
  // Multiplies a nine-sliced sprite's borders. They also shrink, in proportion, if they do not fit.
  float borderScale = 1;
  // The part of the sprite that is shown. Beyond 0..1, a tile repeats.
  Rect uvRect{{0, 0}, {1, 1}};
  Fill fill = Fill::FromLeft;
  float fillAmount = 1;
};

// `area` is in the image's own space, whose origin is its pivot. The second texture coordinates run
// from 0 to 1 across the picture.
void AddImage(Mesh& mesh, const ImageShape& shape, const Rect& area, const Color& color);
