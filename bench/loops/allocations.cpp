// Publishing a signal and setting an observable happen many times a frame, so neither may allocate.
// Each benchmark here fails if its loop does.

#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/observables/properties.h"
#include "messaging/signals/economy.h"

namespace {

// Per thread, so only what the benchmark's own thread allocates is counted. The replaced operator
// new below adds to it, and frees take nothing off.
thread_local long allocations = 0;

struct Purse : Tracked {
  void OnEarned(const Signals::PlayerEarnedGold& signal) { gold += signal.amount; }
  void OnGoldChanged(int previous, int current) { gold += current - previous; }

  long gold = 0;
};

void RunWithoutAllocating(benchmark::State& state, auto work) {
  long made = 0;
  for (auto _ : state) {
    // Read right around the work, so that allocations made by the harness between passes stay out
    // of the sum.
    const long before = allocations;
    work();
    made += allocations - before;
  }
  state.counters["allocations"] = static_cast<double>(made);
  if (made > 0) state.SkipWithError("The loop allocated.");
}

void PublishSignal(benchmark::State& state) {
  std::vector<Purse> purses(state.range(0));
  const long before = allocations;
  for (Purse& purse : purses) Hub::Subscribe(&purse, &Purse::OnEarned);
  // Subscribing is expected to allocate. If the count stood still, the replaced operator new is
  // not in use, and a zero from the loop would prove nothing.
  if (allocations == before) state.SkipWithError("Allocations are not being counted.");

  RunWithoutAllocating(state, [] { Hub::Publish(Signals::PlayerEarnedGold{1}); });
}
BENCHMARK(PublishSignal)->Arg(1)->Arg(8);

void SetObservable(benchmark::State& state) {
  Framework::IntProperty gold;
  Framework::BoolProperty hasGold;
  hasGold.DataSource().Bind(gold, [](int amount) { return amount > 0; });
  std::vector<Purse> purses(state.range(0));
  for (Purse& purse : purses) gold.Subscribe(&purse, &Purse::OnGoldChanged);

  // Flips between 0 and 1 (1 - 0 = 1, then 1 - 1 = 0), so each pass is a real change for the
  // purses and for the bound hasGold.
  RunWithoutAllocating(state, [&] { gold = 1 - gold; });
}
BENCHMARK(SetObservable)->Arg(1)->Arg(8);

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  // malloc may return null for zero bytes, which would pass for exhausted memory, so at least one
  // byte is asked for.
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
