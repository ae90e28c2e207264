/*
 * Defines the text styles from two recipes, plain ink and pale with an outline, and the methods
 * that derive variants from them. The constants are constinit, so they are ready before any
 * dynamic initialiser runs and can be used from one.
 */
#include "content/kit/text_styles.h"

#include <algorithm>

#include "content/kit/palette.h"

namespace {

constexpr Style Inked(Typeface face, float size, Color color) {
  return {{.face = face, .size = size, .minSize = Style::kSmallestLegible}, color};
}

// The outline and the shadow are both Ink, which keeps pale letters readable on a light ground.
constexpr Style Outlined(Typeface face, float size, Color color, bool wrap) {
  return {{.face = face,
           .size = size,
           .minSize = Style::kSmallestLegible,
           .emphasis = Palette::Candlelight,
           .wrap = wrap,
           .fontMaterial = {.outline = Palette::Ink, .outlineWidth = 0.1f, .shadow = Palette::Ink}},
          color};
}

}  // namespace

constinit const Style Style::Heading = Inked(Typeface::Display, 34, Palette::Ink);
constinit const Style Style::Body = Inked(Typeface::Text, 28, Palette::Ink);
constinit const Style Style::Note = Inked(Typeface::Text, 22, Palette::FadedInk);
constinit const Style Style::Banner = Outlined(Typeface::Display, 64, Palette::Candlelight, false);
constinit const Style Style::Title = Outlined(Typeface::Display, 38, Palette::Snow, false);
constinit const Style Style::Action = Outlined(Typeface::Display, 32, Palette::Snow, false);
constinit const Style Style::Amount = Outlined(Typeface::Display, 28, Palette::Snow, false);
constinit const Style Style::Pale = Outlined(Typeface::Text, 26, Palette::Snow, true);

// The smallest size follows the size down, never up: Sized(23) keeps a minimum of 20, while
// Sized(16) lowers it to 16, since a minimum above the size itself would make no sense.
Style Style::Sized(float size) const {
  Style sized = *this;
  sized.text.size = size;
  sized.text.minSize = std::min(text.minSize, size);
  return sized;
}

Style Style::Aligned(Align align) const {
  Style aligned = *this;
  aligned.text.align = align;
  return aligned;
}
