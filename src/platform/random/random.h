// The game's general source of chance. Until it is seeded it behaves as if seeded with 0.
#pragma once

#include "platform/random/random_source.h"

namespace Random {

RandomSource& Source();
// For what only shows or sounds (sparks, shakes, pitch): drawing from it never changes the game.
RandomSource& Cosmetic();

void Seed(std::uint32_t seed);
void SeedFromEntropy();
// Replaces the general source, as a test that scripts its draws does.
void Use(std::unique_ptr<RandomSource> source);

inline float Value() { return Source().Value(); }
inline int Range(int low, int high) { return Source().Range(low, high); }
inline float Range(float a, float b) { return Source().Range(a, b); }

template <class Container>
decltype(auto) Pick(Container& items) {
  return Source().Pick(items);
}

}  // namespace Random
