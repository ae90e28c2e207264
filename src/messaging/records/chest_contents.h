// What a chest holds, or several chests together.
#pragma once

#include <set>
#include <string>

#include "platform/math/scalars.h"

namespace Vantu::ScriptHelpers {

struct ChestContents {
  int gold = 0;
  int redeals = 0;
  int energy = 0;
  std::set<std::string> creatures;

  // The neutral start for a running sum: adding it changes nothing.
  static ChestContents empty() { return {}; }

  friend ChestContents operator+(ChestContents sum, const ChestContents& other) {
    // Saturating, so a total beyond the range of int stops at the limit instead of overflowing.
    sum.gold = Math::SaturatingAdd(sum.gold, other.gold);
    sum.redeals = Math::SaturatingAdd(sum.redeals, other.redeals);
    sum.energy = Math::SaturatingAdd(sum.energy, other.energy);
    // A creature in both chests is kept once: {A, B} + {B, C} gives three names.
    sum.creatures.insert(other.creatures.begin(), other.creatures.end());
    return sum;
  }
  bool operator==(const ChestContents&) const = default;
};

}  // namespace Vantu::ScriptHelpers
