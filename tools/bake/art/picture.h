// A rendered sprite on its way to an atlas.
#pragma once

#include "art/bitmap.h"
#include "platform/baked/atlas_format.h"

namespace Bake {

enum class Housing { Atlas, Alone, Tile };

struct Picture {
  // Drops the empty margin, all but a pixel of it, which keeps a turned edge smooth.
  void Trim();
  // Corners of the bitmap in units from the pivot, with y up.
  glm::vec2 TopLeft() const;
  glm::vec2 BottomRight() const;

  Baked::Region region;  // Complete but for its UVs.
  Bitmap bitmap;
  Housing housing = Housing::Atlas;
};

}  // namespace Bake
