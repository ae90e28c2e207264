// The generator's own source of chance, apart from the game's, so that a seed alone decides a battle.
#pragma once

#include "platform/random/random_source.h"

namespace Orvia::BattleGenerator {

class IRandomGenerator {
 public:
  virtual ~IRandomGenerator() = default;

  // From 0 up to, but not including, maxValue.
  virtual int Generate(int maxValue) = 0;
};

class MersenneTwisterNumberGenerator final : public IRandomGenerator {
 public:
  explicit MersenneTwisterNumberGenerator(int seed) : _random(static_cast<std::uint32_t>(seed)) {}

  int Generate(int maxValue) override { return _random.Range(0, maxValue); }

 private:
  MersenneTwister _random;
};

struct Probability {
  float percent = 0;

  Probability(int percentage = 0) : percent(static_cast<float>(percentage)) {}

  // Always takes one number from the source.
  bool Roll(IRandomGenerator& rng) const { return static_cast<float>(rng.Generate(100)) < percent; }
};

}  // namespace Orvia::BattleGenerator
