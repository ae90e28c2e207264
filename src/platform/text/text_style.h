// How a label looks. Lengths marked "em" are fractions of the text's size, so one look fits all sizes.
#pragma once

#include "platform/math/color.h"
#include "platform/math/vectors.h"

enum class Typeface {
  Text,     // For reading: sentences, captions, small numbers.
  Display,  // The storybook's own: titles, buttons, big numbers.
};

enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 AlignmentPoint(Align align) {
  const int index = static_cast<int>(align);
  return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

// The finish of the letters, which the game swaps as a whole (one for each suit, say).
struct FontMaterial {
  static constexpr float kWidestOutline = 0.15f;

  bool operator==(const FontMaterial&) const = default;

  Color face{1, 1, 1, 1};  // Multiplies the colour of the text.
  Color outline{0, 0, 0, 0};
  float outlineWidth = 0.08f;  // Em.
  Color shadow{0, 0, 0, 0};
  Vec2 shadowOffset{0, -0.07f};  // Em.
  float shadowSoftness = 0;      // Em; at most kWidestOutline together with the outline.
};

struct TextStyle {
  bool operator==(const TextStyle&) const = default;

  Typeface face = Typeface::Text;
  float size = 26;  // Canvas units to the em.
  // Text that overflows its rectangle shrinks, but not below this. 0: it never shrinks.
  float minSize = 0;
  Color emphasis{0.62f, 0.16f, 0.29f, 1};  // The colour of <style=emphasis>.
  Align align = Align::Centre;
  bool wrap = true;
  bool markup = true;        // Off for text that a player typed.
  float lineSpacing = 1.2f;  // Em, from baseline to baseline.
  FontMaterial fontMaterial;
};
