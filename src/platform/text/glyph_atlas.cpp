/*
 * Draws each glyph's distance field once, packs it into a texture page and remembers where it
 * lies.
 */
#include "platform/text/glyph_atlas.h"

#include <algorithm>

namespace {

// A few hundred glyphs to a page, so that text seldom needs a second texture.
constexpr int kPageSide = 1024;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

// The reference stays valid as other glyphs are added, because a map does not move its entries.
const GlyphAtlas::Region& GlyphAtlas::RegionOf(Typeface face, GlyphId glyph) {
  Region& region = _regions[{face, glyph}];
  if (region.page) return region;

  const GreyImage field = Font::Of(face).DistanceField(glyph);
  const glm::ivec2 corner = Reserve({field.width, field.height});
  _page->Update(corner.x, corner.y, field.width, field.height, field.pixels);
  region = {_page, _page->UvOf(corner.x, corner.y, field.width, field.height)};
  return region;
}

// With _next.x at 1000, a glyph 30 wide would pass 1024 and so starts a new shelf. When no shelf
// fits, a new page begins; earlier regions still refer to their own page.
glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
  if (_next.x + size.x > kPageSide) {
    _next = {0, _next.y + _shelfHeight};
    _shelfHeight = 0;
  }
  if (!_page || _next.y + size.y > kPageSide) {
    _page = Texture::SingleChannel(kPageSide, kPageSide);
    _next = {0, 0};
    _shelfHeight = 0;
  }
  const glm::ivec2 corner = _next;
  _next.x += size.x;
  _shelfHeight = std::max(_shelfHeight, size.y);
  return corner;
}
