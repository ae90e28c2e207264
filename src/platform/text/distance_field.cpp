#include "platform/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFar = 1e9f;

// The exact squared-distance transform: along a line, the lower envelope of one parabola per pixel.
class DistanceTransform {
 public:
  explicit DistanceTransform(int longestLine)
      : _costs(longestLine), _apexes(longestLine), _starts(longestLine + 1) {}

  void Apply(std::vector<float>& grid, int width, int height) {
    for (int x = 0; x < width; ++x) ApplyToLine(&grid[x], width, height);
    for (int y = 0; y < height; ++y) ApplyToLine(&grid[y * width], 1, width);
  }

 private:
  void ApplyToLine(float* line, int stride, int length) {
    for (int i = 0; i < length; ++i) _costs[i] = line[i * stride];
    FindEnvelope(length);
    for (int i = 0, piece = 0; i < length; ++i) {
      while (_starts[piece + 1] < static_cast<float>(i)) ++piece;
      const int apex = _apexes[piece];
      line[i * stride] = _costs[apex] + static_cast<float>((i - apex) * (i - apex));
    }
  }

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

  float Crossing(int left, int right) const {
    const auto squares = static_cast<float>(right * right - left * left);
    return (_costs[right] - _costs[left] + squares) / static_cast<float>(2 * (right - left));
  }

  std::vector<float> _costs;
  std::vector<int> _apexes;
  std::vector<float> _starts;
};

// Positive inside the shape. A partly covered pixel tells how far past its centre the edge lies.
std::vector<float> SignedDistances(const GreyImage& coverage) {
  const size_t count = coverage.pixels.size();
  std::vector<float> toInk(count);
  std::vector<float> toPaper(count);
  for (size_t i = 0; i < count; ++i) {
    const float depth = coverage.pixels[i] / 255.0f - 0.5f;
    toInk[i] = coverage.pixels[i] == 0 ? kFar : std::pow(std::min(depth, 0.0f), 2.0f);
    toPaper[i] = coverage.pixels[i] == 255 ? kFar : std::pow(std::max(depth, 0.0f), 2.0f);
  }

  DistanceTransform transform(std::max(coverage.width, coverage.height));
  transform.Apply(toInk, coverage.width, coverage.height);
  transform.Apply(toPaper, coverage.width, coverage.height);
  for (size_t i = 0; i < count; ++i) toPaper[i] = std::sqrt(toPaper[i]) - std::sqrt(toInk[i]);
  return toPaper;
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
      const float level = 0.5f + 0.5f * (mean / 2) / spread;
      field.pixels.push_back(static_cast<std::uint8_t>(std::lround(255 * std::clamp(level, 0.0f, 1.0f))));
    }
  }
  return field;
}
