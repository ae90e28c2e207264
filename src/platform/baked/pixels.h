// A baked picture. It is stored with Zstandard, which unpacks ten times as fast as PNG.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Baked {

// In an atlas page: bytes R, G, B, A with colour premultiplied, top row first.
struct Pixels {
  Pixels() = default;
  Pixels(int width, int height)
      : width(width), height(height), values(static_cast<std::size_t>(width) * height) {}

  std::uint32_t& At(int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }

  int width = 0, height = 0;
  std::vector<std::uint32_t> values;
};

// Every OpenGL ES 3 device we care for takes a texture this wide.
inline constexpr int kLargestSide = 4096;

std::string EncodePixels(const Pixels& pixels);
// Throws when the bytes are damaged.
Pixels DecodePixels(std::string_view bytes);

}  // namespace Baked
