/*
 * Trims a rendered sprite to its ink and places what is left relative to the pivot.
 */
#include "art/picture.h"

#include <glm/common.hpp>

namespace Bake {

void Picture::Trim() {
  const std::optional<PixelBox> ink = InkBounds(bitmap);
  if (!ink) return;
  const PixelBox kept{glm::max(ink->min - 1, 0), glm::min(ink->max + 1, SizeOf(bitmap))};
  const glm::vec2 from = glm::vec2(kept.min) / glm::vec2(SizeOf(bitmap));
  const glm::vec2 to = glm::vec2(kept.max) / glm::vec2(SizeOf(bitmap));
  // Fractions are of the untrimmed bitmap, so they are stored before the crop, and y is turned
  // over: rows 20 to 60 of 100 become 0.4 to 0.8.
  region.trimMin = {from.x, 1 - to.y};
  region.trimMax = {to.x, 1 - from.y};
  bitmap = Crop(bitmap, kept);
}

glm::vec2 Picture::TopLeft() const {
  return (glm::vec2(region.trimMin.x, region.trimMax.y) - region.pivot) * region.size;
}

glm::vec2 Picture::BottomRight() const {
  return (glm::vec2(region.trimMax.x, region.trimMin.y) - region.pivot) * region.size;
}

}  // namespace Bake
