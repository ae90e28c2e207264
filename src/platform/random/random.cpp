/*
 * Keeps two separate generators, a replaceable general one and a cosmetic one with a fixed seed,
 * each built on first use.
 */
#include "platform/random/random.h"

#include <random>

namespace Random {
namespace {

std::unique_ptr<RandomSource>& General() {
  [[clang::no_destroy]] static std::unique_ptr<RandomSource> source = std::make_unique<MersenneTwister>(0);
  return source;
}

}  // namespace

RandomSource& Source() { return *General(); }

RandomSource& Cosmetic() {
  [[clang::no_destroy]] static MersenneTwister source(1);
  return source;
}

// This destroys the old source, so a reference taken from Source earlier must not be used
// afterwards.
void Use(std::unique_ptr<RandomSource> source) { General() = std::move(source); }
void Seed(std::uint32_t seed) { Use(std::make_unique<MersenneTwister>(seed)); }
void SeedFromEntropy() { Seed(std::random_device{}()); }

}  // namespace Random
