/*
 * Measures, cuts and copies 32-bit bitmaps by hand, and draws on them through Cairo. Cairo works
 * directly on a bitmap's own pixels by way of SurfaceOver, so nothing has to be copied back after
 * painting.
 */
#include "art/bitmap.h"

#include <algorithm>

#include <glm/common.hpp>

namespace Bake {
namespace {

// The surface borrows the pixels, so the bitmap must outlive it and keep its storage.
auto SurfaceOver(const Bitmap& bitmap) {
  // Cairo has no read-only surface; a source is never written to.
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.values.data()));
  const int stride = bitmap.width * static_cast<int>(sizeof(std::uint32_t));
  return std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>(
      cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, stride),
      cairo_surface_destroy);
}

}  // namespace

std::optional<PixelBox> InkBounds(const Bitmap& bitmap, std::uint32_t leastAlpha) {
  // Starts inside out, so that the first pixel found sets both corners. The maximum is exclusive,
  // and if it is still 0 at the end, no pixel qualified.
  PixelBox box{SizeOf(bitmap), {0, 0}};
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (AlphaOf(bitmap.At(x, y)) < leastAlpha) continue;
      box.min = glm::min(box.min, glm::ivec2(x, y));
      box.max = glm::max(box.max, glm::ivec2(x + 1, y + 1));
    }
  }
  if (box.max.x == 0) return {};
  return box;
}

Bitmap Crop(const Bitmap& bitmap, const PixelBox& box) {
  Bitmap part(box.max.x - box.min.x, box.max.y - box.min.y);
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x) part.At(x, y) = bitmap.At(box.min.x + x, box.min.y + y);
  }
  return part;
}

// Positions outside the source repeat its nearest edge pixel. The target needs room for the bleed
// on all sides of the corner.
void Paste(const Bitmap& source, Bitmap& target, glm::ivec2 corner, int bleed) {
  for (int y = -bleed; y < source.height + bleed; ++y) {
    const int row = std::clamp(y, 0, source.height - 1);
    for (int x = -bleed; x < source.width + bleed; ++x) {
      target.At(corner.x + x, corner.y + y) = source.At(std::clamp(x, 0, source.width - 1), row);
    }
  }
}

// The context holds its own reference to the surface, but the target must outlive the painter.
Painter::Painter(Bitmap& target) : _cairo(cairo_create(SurfaceOver(target).get()), cairo_destroy) {}

void Painter::SetColour(std::uint32_t rgb, double alpha) const {
  const auto channel = [rgb](int shift) { return (rgb >> shift & 0xFF) / 255.0; };
  cairo_set_source_rgba(Cairo(), channel(16), channel(8), channel(0), alpha);
}

void Painter::Draw(const Bitmap& bitmap, glm::vec2 topLeft, glm::vec2 bottomRight, double alpha) const {
  // A bitmap 100 wide drawn from x 10 to 60 is scaled by 0.5.
  const glm::vec2 scale = (bottomRight - topLeft) / glm::vec2(SizeOf(bitmap));
  cairo_save(Cairo());
  cairo_translate(Cairo(), topLeft.x, topLeft.y);
  cairo_scale(Cairo(), scale.x, scale.y);
  cairo_set_source_surface(Cairo(), SurfaceOver(bitmap).get(), 0, 0);
  cairo_paint_with_alpha(Cairo(), alpha);
  // Also brings back the colour set before, which the bitmap had replaced as the source.
  cairo_restore(Cairo());
}

}  // namespace Bake
