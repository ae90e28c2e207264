// Sources of chance. All draws are derived here from raw bits, so one seed gives one sequence on any
// standard library.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "platform/math/vectors.h"

class RandomSource {
 public:
  virtual ~RandomSource() = default;

  virtual std::uint32_t NextBits() = 0;

  // From 0 to 1, both included.
  float Value();
  // From low up to, but not including, high; low when the range is empty.
  int Range(int low, int high);
  // Between two bounds given in either order, both included.
  float Range(float a, float b);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

  // An index drawn in proportion to its weight. Never one of weight 0 or less; none when all are.
  std::optional<std::size_t> WeightedIndex(std::span<const float> weights);

  // Throws std::out_of_range for an empty container.
  template <class Container>
  decltype(auto) Pick(Container& items) {
    return items.at(static_cast<std::size_t>(Range(0, static_cast<int>(items.size()))));
  }

  template <class Container>
  void Shuffle(Container& items) {
    for (auto left = static_cast<int>(std::size(items)); left > 1; --left) {
      std::iter_swap(std::begin(items) + (left - 1), std::begin(items) + Range(0, left));
    }
  }
};

class MersenneTwister final : public RandomSource {
 public:
  explicit MersenneTwister(std::uint32_t seed);
  MersenneTwister(MersenneTwister&&) noexcept;
  MersenneTwister& operator=(MersenneTwister&&) noexcept;
  ~MersenneTwister() override;

  std::uint32_t NextBits() override;

 private:
  struct State;
  std::unique_ptr<State> _state;
};
