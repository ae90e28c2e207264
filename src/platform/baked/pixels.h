// A baked picture. It is stored with Zstandard, which unpacks ten times as fast as PNG.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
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

// Unpacks a baked picture a band of rows at a time, from the top, so that a large page never has to be
// in memory whole beside its texture. Throws when the bytes are damaged, as soon as it finds out.
class PixelBands {
 public:
  // Keeps a view of the bytes, which must outlive it.
  explicit PixelBands(std::string_view bytes);
  PixelBands(const PixelBands&) = delete;
  PixelBands& operator=(const PixelBands&) = delete;
  ~PixelBands();

  int Width() const { return _width; }
  int Height() const { return _height; }
  int RowsLeft() const { return _height - _rowsDone; }
  // The next band of up to that many rows, tightly packed; empty once all have been given. It is valid
  // until the next call.
  std::span<std::uint32_t> Next(int rows);

 private:
  struct Unpacker;

  std::string_view _packed;
  std::size_t _read = 0;
  int _width = 0, _height = 0, _rowsDone = 0;
  std::vector<std::uint32_t> _band;
  std::unique_ptr<Unpacker> _unpacker;
};

}  // namespace Baked
