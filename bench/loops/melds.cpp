// Melds are sought at every touch on a card, so a full hand should take well under 20 microseconds.

#include "board/rules/melds.h"

#include <array>

#include <benchmark/benchmark.h>

namespace {

void FindMeldsOfAFullHand(benchmark::State& state, std::array<int, 8> hand) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(hand);
    benchmark::DoNotOptimize(Vantu::FindMelds(hand));
  }
}
BENCHMARK_CAPTURE(FindMeldsOfAFullHand, RunAndSet, {4, 5, 6, 20, 33, 46, 12, 28});
// No hand holds more melds.
BENCHMARK_CAPTURE(FindMeldsOfAFullHand, RunOfEight, {9, 2, 8, 3, 7, 4, 6, 5});

}  // namespace
