#include "platform/render/gl/smaller_levels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

constexpr int kChannels = 4;

// Eight bits of weight, rounded to nearest, as the driver blends two texels.
int Blend(int from, int to, int weight) { return from + (((to - from) * weight + 128) >> 8); }

// Each byte of two pixels at once, rounding up: (a + b + 1) / 2 is a | b less half of a ^ b.
std::uint32_t HalfOfTwoPixels(std::uint32_t first, std::uint32_t second) {
  return (first | second) - (((first ^ second) >> 1) & 0x7F7F7F7Fu);
}

// Where the centre of a pixel of the smaller level falls on the larger, in 256ths of a texel.
struct Tap {
  int first;
  int weight;
};

Tap TapFor(int pixel, int smaller, int larger) {
  const float centre = (static_cast<float>(pixel) + 0.5f) / static_cast<float>(smaller);
  const int fixed = static_cast<int>(std::lround(centre * static_cast<float>(larger) * 256.0f)) - 128;
  return {fixed >> 8, fixed & 255};
}

// One row of the level below from two rows of the one above, an even number of pixels wide: every texel is
// the middle of four.
void HalveRows(const std::uint8_t* lower, const std::uint8_t* upper, int halfWidth, std::uint8_t* out) {
  for (int x = 0; x < halfWidth; ++x) {
    std::array<std::uint32_t, 4> texels{};
    std::memcpy(texels.data(), lower + 2 * x * kChannels, 2 * kChannels);
    std::memcpy(texels.data() + 2, upper + 2 * x * kChannels, 2 * kChannels);
    const std::uint32_t middle =
        HalfOfTwoPixels(HalfOfTwoPixels(texels[0], texels[1]), HalfOfTwoPixels(texels[2], texels[3]));
    std::memcpy(out + x * kChannels, &middle, kChannels);
  }
}

// One level from the one above it, any size.
std::vector<std::uint8_t> Reduce(std::span<const std::uint8_t> larger, int width, int height) {
  const int smallWidth = std::max(width / 2, 1);
  const int smallHeight = std::max(height / 2, 1);
  std::vector<std::uint8_t> smaller(static_cast<std::size_t>(smallWidth) * smallHeight * kChannels);
  if (width % 2 == 0 && height % 2 == 0) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kChannels;
    for (int y = 0; y < smallHeight; ++y) {
      const std::uint8_t* lower = larger.data() + 2 * y * rowBytes;
      HalveRows(lower, lower + rowBytes, smallWidth, smaller.data() + y * smallWidth * kChannels);
    }
    return smaller;
  }

  std::vector<Tap> columns(smallWidth);
  for (int x = 0; x < smallWidth; ++x) columns[x] = TapFor(x, smallWidth, width);
  auto at = [&](int x, int y, int channel) {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return static_cast<int>(larger[(static_cast<std::size_t>(y) * width + x) * kChannels + channel]);
  };
  for (int y = 0; y < smallHeight; ++y) {
    const Tap row = TapFor(y, smallHeight, height);
    for (int x = 0; x < smallWidth; ++x) {
      const Tap column = columns[x];
      for (int channel = 0; channel < kChannels; ++channel) {
        const int below = Blend(at(column.first, row.first, channel),
                                at(column.first + 1, row.first, channel), column.weight);
        const int above = Blend(at(column.first, row.first + 1, channel),
                                at(column.first + 1, row.first + 1, channel), column.weight);
        smaller[(static_cast<std::size_t>(y) * smallWidth + x) * kChannels + channel] =
            static_cast<std::uint8_t>(Blend(below, above, row.weight));
      }
    }
  }
  return smaller;
}

}  // namespace

SmallerLevels::SmallerLevels(int width, int height, int lastLevel)
    : _width(width),
      _height(height),
      _lastLevel(lastLevel),
      _half(static_cast<std::size_t>(width / 2) * (height / 2) * kChannels) {}

void SmallerLevels::Add(std::span<const std::uint8_t> rows, int bottom) {
  const std::size_t rowBytes = static_cast<std::size_t>(_width) * kChannels;
  const int halfWidth = _width / 2;
  const int pairs = static_cast<int>(rows.size() / rowBytes) / 2;
  for (int pair = 0; pair < pairs; ++pair) {
    const std::uint8_t* lower = rows.data() + 2 * pair * rowBytes;
    HalveRows(lower, lower + rowBytes, halfWidth,
              _half.data() + static_cast<std::size_t>(bottom / 2 + pair) * halfWidth * kChannels);
  }
}

std::vector<std::vector<std::uint8_t>> SmallerLevels::Levels() const {
  std::vector<std::vector<std::uint8_t>> levels{_half};
  int width = _width / 2;
  int height = _height / 2;
  for (int level = 2; level <= _lastLevel; ++level) {
    levels.push_back(Reduce(levels.back(), width, height));
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
  }
  return levels;
}
