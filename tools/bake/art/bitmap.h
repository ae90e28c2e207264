// Pictures in memory, as Cairo likes them: premultiplied 0xAARRGGBB, top row first.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <cairo.h>
#include <glm/vec2.hpp>

#include "platform/baked/pixels.h"

namespace Bake {

using Bitmap = Baked::Pixels;

// Pixels from `min` up to, but not including, `max`.
struct PixelBox {
  glm::ivec2 min, max;
};

inline std::uint32_t AlphaOf(std::uint32_t pixel) { return pixel >> 24; }
inline glm::ivec2 SizeOf(const Bitmap& bitmap) { return {bitmap.width, bitmap.height}; }

// The box round every pixel at least that opaque, if there is one.
std::optional<PixelBox> InkBounds(const Bitmap& bitmap, std::uint32_t leastAlpha = 1);
Bitmap Crop(const Bitmap& bitmap, const PixelBox& box);
// Repeats the source's edge `bleed` pixels outwards.
void Paste(const Bitmap& source, Bitmap& target, glm::ivec2 corner, int bleed = 0);

// Draws into a bitmap, which must outlive it.
class Painter {
 public:
  explicit Painter(Bitmap& target);

  cairo_t* Cairo() const { return _cairo.get(); }
  void SetColour(std::uint32_t rgb, double alpha = 1) const;
  // Stretches the bitmap from one corner to the other, under the current transform.
  void Draw(const Bitmap& bitmap, glm::vec2 topLeft, glm::vec2 bottomRight, double alpha = 1) const;

 private:
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _cairo;
};

}  // namespace Bake
