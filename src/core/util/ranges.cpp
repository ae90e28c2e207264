/*
 * Samples an IntRange by phase and formats ranges as text.
 */
#include "core/util/ranges.h"

#include <fmt/format.h>

#include "platform/math/scalars.h"

int IntRange::Sample(float phase) const {
  // From 1 to 4, a phase of 0.5 gives 2.5, which becomes 2.
  const float exact = Math::Lerp(static_cast<float>(min), static_cast<float>(max), phase);
  return Math::RoundToInt(exact);
}

std::string IntRange::ToString() const { return fmt::format("{}:{}", min, max); }

std::string MinMaxKey::ToString() const { return fmt::format("{}:{}->{}", time, min, max); }
