// Sets text in a rectangle: shaping, wrapping, shrinking and aligning. Needs no drawing.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/text/font.h"
#include "platform/text/text_style.h"

// One glyph, space, line break or inline sprite. Tags are not characters.
struct TextCharacter {
  char32_t code = 0;
  bool visible = false;  // Has ink.
  // Bottom left, top left, top right, bottom right; a glyph's include the margin for its outline.
  std::array<Vec2, 4> corners;
  Color tint{1, 1, 1, 1};  // Multiplies the whole character, outline and shadow too.
  float baseline = 0;
  float end = 0;  // The x at which the next character would start.
  int line = 0;

  GlyphId glyph = 0;
  std::optional<Color> color;  // From a tag.
  std::string sprite;
};

struct TextLayout {
  std::vector<TextCharacter> characters;
  Rect bounds;     // Of the lines, without their trailing spaces.
  float size = 0;  // After shrinking.
  int lines = 0;
};

inline constexpr float kUnlimitedWidth = std::numeric_limits<float>::infinity();

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box);
// The room the text asks for at its full size.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float widthLimit = kUnlimitedWidth);
