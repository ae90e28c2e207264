// A colour with straight (not premultiplied) alpha, each channel nominally from 0 to 1.
#pragma once

#include <cstdint>

// Arithmetic here treats alpha like the other channels and never clamps, so sums and differences
// may leave the range 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Color::Hex(0xE8B23A)
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // The shift binds before the mask: for 0xE8B23A, channel(16) picks out 0xE8, which is 232, and
    // gives about 0.91.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  static constexpr Color Grey(float level, float alpha = 1) { return {level, level, level, alpha}; }
  static constexpr Color White() { return Grey(1); }
  static constexpr Color Black() { return Grey(0); }
  static constexpr Color Clear() { return Grey(0, 0); }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  // Alpha is scaled too, so that from + (to - from) * t blends opacity along with the colour.
  friend constexpr Color operator*(Color x, float k) { return x * Grey(k, k); }
  friend constexpr bool operator==(Color, Color) = default;
};
