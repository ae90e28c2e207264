// The distance fields of the glyphs drawn so far, of every typeface and for every size.
#pragma once

#include <map>
#include <utility>

#include "platform/math/geometry.h"
#include "platform/render/texture.h"
#include "platform/text/font.h"

class GlyphAtlas {
 public:
  struct Region {
    TexturePtr page;
    Rect uv;
  };

  static GlyphAtlas& Shared();

  // Draws the glyph the first time it is asked for.
  const Region& RegionOf(Typeface face, GlyphId glyph);

 private:
  glm::ivec2 Reserve(glm::ivec2 size);

  std::map<std::pair<Typeface, GlyphId>, Region> _regions;
  TexturePtr _page;
  // Glyphs stand side by side on shelves, from the top of the page down.
  glm::ivec2 _next{0, 0};
  int _shelfHeight = 0;
};
