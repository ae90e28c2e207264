/*
 * Finds the pixels a glyph's edge runs through, estimates a point on the edge in each, and spreads
 * those points over the grid so that every pixel learns of a near one. The distance to that point,
 * signed by coverage, is then averaged over blocks of two by two pixels and packed into bytes.
 */
#include "platform/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/math/vectors.h"

namespace {

constexpr float kFar = 1e9f;

struct Cell {
  float squaredDistance = kFar;  // To the centre of the nearest pixel that the edge runs through.
  Vec2 edge;                     // Where exactly it runs there.
};

// The exact distance transform: along a line, the lower envelope of one parabola for each pixel.
class DistanceTransform {
 public:
  explicit DistanceTransform(int longestLine)
      : _line(longestLine), _apexes(longestLine), _starts(longestLine + 1) {}

  // Squared distances split into x and y parts, so the rows can build on what the columns left.
  // Each cell carries its edge point along with its distance.
  void Apply(std::vector<Cell>& grid, int width, int height) {
    for (int x = 0; x < width; ++x) ApplyToLine(&grid[x], width, height);
    for (int y = 0; y < height; ++y) ApplyToLine(&grid[y * width], 1, width);
  }

 private:
  void ApplyToLine(Cell* line, int stride, int length) {
    // Works from a copy, because the results overwrite the line while later cells still need the
    // old values.
    for (int i = 0; i < length; ++i) _line[i] = line[i * stride];
    FindEnvelope(length);
    for (int i = 0, piece = 0; i < length; ++i) {
      while (_starts[piece + 1] < static_cast<float>(i)) ++piece;
      const int apex = _apexes[piece];
      line[i * stride] = _line[apex];
      line[i * stride].squaredDistance += static_cast<float>((i - apex) * (i - apex));
    }
  }

  // Keeps the apexes whose parabolas are lowest somewhere, with the place where each takes over. A
  // new one removes those it undercuts entirely; the kFar after the last stops the search in
  // ApplyToLine.
  void FindEnvelope(int length) {
    int last = 0;
    _apexes[0] = 0;
    _starts[0] = -kFar;
    _starts[1] = kFar;
    for (int i = 1; i < length; ++i) {
      float crossing = Crossing(_apexes[last], i);
      while (last > 0 && crossing <= _starts[last]) crossing = Crossing(_apexes[--last], i);
      _apexes[++last] = i;
      _starts[last] = crossing;
      _starts[last + 1] = kFar;
    }
  }

  // Where the right parabola drops below the left. Apexes 2 and 6 at equal height cross at (36 -
  // 4) / 8 = 4; raise the right one by 8 and it is 5.
  float Crossing(int left, int right) const {
    const float rise = _line[right].squaredDistance - _line[left].squaredDistance;
    return (rise + static_cast<float>(right * right - left * left)) / static_cast<float>(2 * (right - left));
  }

  std::vector<Cell> _line;
  std::vector<int> _apexes;
  std::vector<float> _starts;
};

// How much of a pixel is covered tells how far from its centre the edge lies, and its neighbours which way.
std::optional<Vec2> EdgeIn(const GreyImage& coverage, int x, int y) {
  const auto at = [&](int dx, int dy) { return coverage.pixels[(y + dy) * coverage.width + x + dx]; };
  // A full pixel beside an empty one still counts as edge, as the outline runs along its side.
  const bool deepInside = at(0, 0) == 255 && at(-1, 0) && at(1, 0) && at(0, -1) && at(0, 1);
  if (at(0, 0) == 0 || deepInside) return std::nullopt;

  const Vec2 inwards(at(1, -1) + 2 * at(1, 0) + at(1, 1) - at(-1, -1) - 2 * at(-1, 0) - at(-1, 1),
                     at(-1, 1) + 2 * at(0, 1) + at(1, 1) - at(-1, -1) - 2 * at(0, -1) - at(1, -1));
  // Full coverage puts the edge half a pixel outwards from the centre, and a quarter puts it a
  // quarter inwards.
  return Vec2(x, y) - Math::Normalised(inwards) * (at(0, 0) / 255.0f - 0.5f);
}

// Positive inside the shape.
std::vector<float> SignedDistances(const GreyImage& coverage) {
  const int width = coverage.width;
  std::vector<Cell> grid(coverage.pixels.size());
  // The outermost pixels are left out because EdgeIn reads all eight neighbours.
  for (int y = 1; y < coverage.height - 1; ++y) {
    for (int x = 1; x < width - 1; ++x) {
      if (const auto edge = EdgeIn(coverage, x, y)) grid[y * width + x] = {0, *edge};
    }
  }
  DistanceTransform(std::max(width, coverage.height)).Apply(grid, width, coverage.height);

  std::vector<float> distances(grid.size());
  for (int i = 0; i < std::ssize(grid); ++i) {
    // Measured to the edge point itself, since squaredDistance only reaches the centre of its
    // pixel.
    const float distance = glm::distance(Vec2(i % width, i / width), grid[i].edge);
    distances[i] = coverage.pixels[i] >= 128 ? distance : -distance;
  }
  return distances;
}

}  // namespace

GreyImage HalfSizeDistanceField(const GreyImage& coverage, float spread) {
  const std::vector<float> distances = SignedDistances(coverage);
  GreyImage field{.width = coverage.width / 2, .height = coverage.height / 2};
  field.pixels.reserve(distances.size() / 4);
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      const float* block = &distances[2 * (y * coverage.width + x)];
      const float mean = (block[0] + block[1] + block[coverage.width] + block[coverage.width + 1]) / 4;
      // Halved because a pixel of the result spans two of the source. With a spread of 10, a mean
      // of 10 gives 0.75 and is stored as 191; a mean of 0 gives 128.
      const float level = 0.5f + 0.5f * (mean / 2) / spread;
      field.pixels.push_back(static_cast<std::uint8_t>(std::lround(255 * std::clamp(level, 0.0f, 1.0f))));
    }
  }
  return field;
}
