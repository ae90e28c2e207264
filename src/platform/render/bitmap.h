// Pixels in memory, and PNG files of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/color.h"

// Four bytes a pixel (red, green, blue, straight alpha), top row first, as in an image file.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, const Color& fill = {0, 0, 0, 0});

  // None when the file is missing or is not an image.
  static std::optional<Bitmap> Load(const std::filesystem::path& file);
  static std::optional<Bitmap> Decode(std::span<const std::uint8_t> file);
  [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;
  std::vector<std::uint8_t> EncodePng() const;

  // x from the left, y from the top.
  Color At(int x, int y) const;
  void Set(int x, int y, const Color& color);

  // Reduced, keeping its shape, until it fits the given size.
  Bitmap ShrunkToFit(int maxWidth, int maxHeight) const;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
};
