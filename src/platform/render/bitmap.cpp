/*
 * Moves pictures between image files, raw bytes and float colours by way of the stb libraries.
 * Loading from disk and from memory share one helper that always asks for four channels, so the
 * other methods can count on a fixed pixel stride. A PNG is built wholly in memory before
 * Files::Replace gets it. Single pixels are read and written through one bounds-checked offset,
 * and shrinking is built on those same two calls.
 */
#include "platform/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/device/files.h"
#include "platform/math/vectors.h"

namespace {

constexpr int kChannels = 4;

// Clamping comes first, so a channel outside 0 to 1 saturates where the cast would wrap. A channel
// of 0.5 gives 127.5, which rounds to 128.
std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

// In a bitmap 10 pixels wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. An empty bitmap has no
// valid point, so it throws for any.
std::size_t OffsetOf(const Bitmap& bitmap, int x, int y) {
  if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) {
    throw std::out_of_range(
        fmt::format("No pixel ({}, {}) in a {} x {} bitmap", x, y, bitmap.width, bitmap.height));
  }
  return (static_cast<std::size_t>(y) * bitmap.width + x) * kChannels;
}

// `right` and `bottom` are exclusive, and the box must hold at least one pixel, or the sum is
// divided by zero.
Color AverageOf(const Bitmap& bitmap, int left, int top, int right, int bottom) {
  Vec4 sum(0);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const Color pixel = bitmap.At(x, y);
      sum += Vec4(pixel.r, pixel.g, pixel.b, pixel.a);
    }
  }
  sum /= static_cast<float>((right - left) * (bottom - top));
  return {sum.x, sum.y, sum.z, sum.w};
}

std::optional<Bitmap> Decoded(auto decode) {
  Bitmap bitmap;
  // The pixels belong to stb, and this pointer frees them even if the copy below throws.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(decode(&bitmap.width, &bitmap.height),
                                                         stbi_image_free);
  if (!pixels) return std::nullopt;
  const std::size_t size = static_cast<std::size_t>(bitmap.width) * bitmap.height * kChannels;
  bitmap.bytes.assign(pixels.get(), pixels.get() + size);
  return bitmap;
}

}  // namespace

Bitmap::Bitmap(int width, int height, const Color& fill)
    : width(width), height(height), bytes(static_cast<std::size_t>(width) * height * kChannels) {
  const std::array pixel{ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = pixel[i % kChannels];
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
  return Decoded(
      [&](int* width, int* height) { return stbi_load(file.c_str(), width, height, nullptr, kChannels); });
}

std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> file) {
  return Decoded([&](int* width, int* height) {
    return stbi_load_from_memory(file.data(), static_cast<int>(file.size()), width, height, nullptr,
                                 kChannels);
  });
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
  std::vector<std::uint8_t> png;
  if (bytes.empty()) return png;
  // stb may hand over the file in several pieces, so each is added at the end. It takes a plain
  // function pointer, which rules out captures; the vector travels as `context`.
  const auto append = [](void* context, void* data, int size) {
    auto& output = *static_cast<std::vector<std::uint8_t>*>(context);
    const auto* first = static_cast<const std::uint8_t*>(data);
    output.insert(output.end(), first, first + size);
  };
  stbi_write_png_to_func(append, &png, width, height, kChannels, bytes.data(), width * kChannels);
  return png;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  const std::vector<std::uint8_t> png = EncodePng();
  if (png.empty()) return false;
  return static_cast<bool>(Files::Replace(file, {reinterpret_cast<const char*>(png.data()), png.size()}));
}

Color Bitmap::At(int x, int y) const {
  const std::uint8_t* pixel = &bytes[OffsetOf(*this, x, y)];
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::Set(int x, int y, const Color& color) {
  const std::array pixel{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  std::ranges::copy(pixel, &bytes[OffsetOf(*this, x, y)]);
}

Bitmap Bitmap::ShrunkToFit(int maxWidth, int maxHeight) const {
  if (bytes.empty() || (width <= maxWidth && height <= maxHeight)) return *this;
  // The tighter side decides: 400 x 100 into 100 x 50 takes min(0.25, 0.5) and becomes 100 x 25.
  const double scale =
      std::min(static_cast<double>(maxWidth) / width, static_cast<double>(maxHeight) / height);
  const auto scaled = [scale](int length) {
    // A thin picture could round to nothing: a height of 2 at a scale of 0.1 is 0.2, kept at 1.
    return std::max(1, static_cast<int>(std::lround(length * scale)));
  };

  Bitmap small(scaled(width), scaled(height));
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      // Neighbouring boxes share their edges, so each source pixel counts exactly once. Going from
      // 5 columns to 2, the boxes are columns 0 to 1 and 2 to 4. No side grows, so no box is
      // empty.
      small.Set(x, y,
                AverageOf(*this, x * width / small.width, y * height / small.height,
                          (x + 1) * width / small.width, (y + 1) * height / small.height));
    }
  }
  return small;
}
