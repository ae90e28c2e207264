// libFuzzer's entry points. FUZZ_TARGET names the target.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "fuzz/targets.h"
#include "platform/data/json.h"
#include "platform/random/random_source.h"

// libFuzzer's runtime defines this, so it is only declared here and is resolved at link time.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

const FuzzTarget& ChosenTarget() {
  const char* name = std::getenv("FUZZ_TARGET");
  // getenv returns null for an unset variable, which must not reach a comparison with a
  // string_view.
  const auto target = std::ranges::find(FuzzTargets(), name ? name : "", &FuzzTarget::name);
  if (target == FuzzTargets().end())
    throw std::invalid_argument("Set FUZZ_TARGET to a folder's name in corpus/");
  return *target;
}

Json AwkwardValue(RandomSource& random) {
  using Int = std::numeric_limits<int>;
  using Long = std::numeric_limits<std::int64_t>;
  // The limits of both integer widths, and a double beyond either, put pressure on numeric
  // conversions. The rest are values of the wrong type or with nothing in them.
  const std::array<Json, 13> values{
      0,           -1,    1,  1000,    Int::max(),    Int::min(),    Long::max(),
      Long::min(), 1e300, "", nullptr, Json::Array{}, Json::Object{}};
  return random.Pick(values);
}

// Changing bytes seldom leaves JSON that parses, so it would never reach the code that uses the values.
Json WithOneValueChanged(const Json& json, RandomSource& random) {
  const int size = static_cast<int>(json.Size());
  // Ends the recursion at anything without children. Elsewhere it stops one time in twelve,
  // replacing a whole branch instead of a single leaf.
  if (size == 0 || random.Range(0, 12) == 0) return AwkwardValue(random);

  const auto change = [&](Json& value) { value = WithOneValueChanged(value, random); };
  if (json.IsArray()) {
    // The children are copied, changed and returned, so the caller's document is left as it was.
    auto items = json.Items();
    change(random.Pick(items));
    return items;
  }
  auto members = json.Members();
  change(std::next(members.begin(), random.Range(0, size))->second);
  return members;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The input has no terminating null, so its length travels with it.
  ChosenTarget().feed({reinterpret_cast<const char*>(data), size});
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  // Seeded by libFuzzer, so the same input and seed give the same mutation.
  MersenneTwister random(seed);
  const auto json = Json::Parse({reinterpret_cast<const char*>(data), size});
  const std::string changed =
      json && random.Range(0, 4) != 0 ? WithOneValueChanged(*json, random).Text() : "";
  // Input that is not JSON, one draw in four, and a result too long for the buffer all fall back
  // to plain byte changes.
  if (changed.empty() || changed.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::ranges::copy(changed, data);
  return changed.size();
}
