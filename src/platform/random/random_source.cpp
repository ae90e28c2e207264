/*
 * Turns the 32 raw bits of NextBits into numbers, points and weighted choices; MersenneTwister
 * supplies those bits from a std::mt19937.
 */
#include "platform/random/random_source.h"

#include <algorithm>
#include <random>

#include "platform/math/scalars.h"

float RandomSource::Value() {
  constexpr std::uint32_t kLargestExactFloat = (1u << 24) - 1;
  // The 24 bits kept fit a float exactly, and dividing by their largest value lets 1 itself occur.
  return static_cast<float>(NextBits() >> 8) / kLargestExactFloat;
}

int RandomSource::Range(int low, int high) {
  if (high <= low) return low;
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
  // The top half of a 64-bit product picks the number: for 0 to 6, bits of 0x80000000 give 3.
  return static_cast<int>(low + static_cast<std::int64_t>(NextBits() * count >> 32));
}

float RandomSource::Range(float a, float b) { return Math::Lerp(a, b, Value()); }

Vec2 RandomSource::InsideUnitCircle() {
  for (;;) {
    const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
    // Points in the square's corners are drawn again, which keeps the circle even but makes the
    // number of draws vary.
    if (glm::dot(point, point) <= 1) return point;
  }
}

Vec3 RandomSource::InsideUnitSphere() {
  for (;;) {
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

std::optional<std::size_t> RandomSource::WeightedIndex(std::span<const float> weights) {
  double total = 0;
  for (const float weight : weights) total += weight > 0 ? weight : 0;

  double left = total * Value();
  std::optional<std::size_t> chosen;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (!(weights[i] > 0)) continue;
    // Remembered before the test, so a draw of 1 or a rounding remainder still yields the last
    // positive weight.
    chosen = i;
    left -= weights[i];
    if (left < 0) break;
  }
  return chosen;
}

struct MersenneTwister::State {
  std::mt19937 generator;
};

MersenneTwister::MersenneTwister(std::uint32_t seed) : _state(std::make_unique<State>(std::mt19937(seed))) {}
MersenneTwister::MersenneTwister(MersenneTwister&&) noexcept = default;
MersenneTwister& MersenneTwister::operator=(MersenneTwister&&) noexcept = default;
// Defined here because the unique_ptr needs the complete State to delete it.
MersenneTwister::~MersenneTwister() = default;

std::uint32_t MersenneTwister::NextBits() { return static_cast<std::uint32_t>(_state->generator()); }
