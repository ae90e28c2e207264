// A typeface's file: shapes text into glyphs and draws their outlines. Lengths are in ems, y up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vectors.h"
#include "platform/text/distance_field.h"
#include "platform/text/text_style.h"

using GlyphId = std::uint32_t;

struct ShapedGlyph {
  GlyphId id = 0;
  int character = 0;  // The index of the code point it stands for.
  float advance = 0;
  Vec2 offset;
};

// The pixels of a glyph's distance field, from its pen position. Empty for a glyph with no ink.
struct GlyphBox {
  bool Empty() const { return size.x == 0; }

  glm::ivec2 corner{0, 0};
  glm::ivec2 size{0, 0};
};

class Font {
 public:
  static constexpr int kFieldPixelsPerEm = 56;
  static constexpr int kFieldSpread = 10;  // Pixels of field on each side of an edge.

  // Loaded on first use. Throws when the baked content has no such file.
  static const Font& Of(Typeface face);
  static std::vector<std::string> FamilyNames();

  explicit Font(std::string_view fileName);
  ~Font();

  float CapHeight() const;
  // With kerning and without ligatures, so that letters can be counted and moved one by one.
  std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
  GlyphBox BoxOf(GlyphId glyph) const;
  // The size of BoxOf(glyph), top row first.
  GreyImage DistanceField(GlyphId glyph) const;

 private:
  struct Libraries;
  std::unique_ptr<Libraries> _libraries;
};
