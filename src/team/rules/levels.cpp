#include "team/rules/levels.h"

#include <algorithm>
#include <cmath>

#include "platform/math/scalars.h"

namespace Vantu::Levels {
namespace {

constexpr float kGrowthPerLevel = 1.1f;

}  // namespace

// The game is balanced on these very roundings: a power, or doubles, would make 122 of 100 at level 3.
int ValueAt(int startValue, int level) {
  auto value = static_cast<float>(startValue);
  for (int step = 1; step < level && std::isfinite(value); ++step) value *= kGrowthPerLevel;
  return Math::CeilToInt(value);
}

int Scaled(float multiplier, int value) { return Math::CeilToInt(multiplier * static_cast<float>(value)); }

bool CanLevelUp(const Progress& progress, int xpNeeded) {
  return progress.level < progress.maxLevel && progress.xp >= xpNeeded;
}

Progress LevelledUp(const Progress& progress, int xpNeeded) {
  return {.level = std::min(progress.level + 1, progress.maxLevel),
          .maxLevel = progress.maxLevel,
          .xp = progress.xp - xpNeeded};
}

}  // namespace Vantu::Levels
