// Turns the picture of a glyph into distances from its edge, which stay sharp at any scale.
#pragma once

#include <cstdint>
#include <vector>

struct GreyImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// From anti-aliased coverage with even sides to a field of half its size. 128 is the edge, 255 is
// `spread` pixels of the result inside it and 0 as many outside.
GreyImage HalfSizeDistanceField(const GreyImage& coverage, float spread);
