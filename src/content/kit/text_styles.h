// The ways that text is set. All shrink to fit their rectangle, but never below a legible size.
#pragma once

#include "platform/math/color.h"
#include "platform/text/text_style.h"

struct Style {
  static constexpr float kSmallestLegible = 20;

  // Inked, for parchment.
  static const Style Heading;
  static const Style Body;
  static const Style Note;
  // Pale and outlined, for ribbons, buttons, dark panels and the open scene.
  static const Style Banner;
  static const Style Title;
  static const Style Action;
  static const Style Amount;
  static const Style Pale;

  // Style::Body.Sized(30).Aligned(Align::Left)
  Style Sized(float size) const;
  Style Aligned(Align align) const;
  Style Coloured(Color newColor) const { return {text, newColor}; }

  TextStyle text;
  Color color;
};
