/*
 * Blends the colours of the two keys around a position.
 */
#include "platform/render/gradient.h"

#include "platform/math/scalars.h"

Color Gradient::Evaluate(float at) const {
  if (keys.empty()) return {1, 1, 1, 1};
  // With rising keys, `before.at <= at < after->at`, so the division below never has a zero
  // divisor.
  const auto after = std::ranges::upper_bound(keys, at, {}, &Key::at);
  if (after == keys.begin()) return keys.front().color;
  if (after == keys.end()) return keys.back().color;
  const Key& before = *std::prev(after);
  return Math::Lerp(before.color, after->color, (at - before.at) / (after->at - before.at));
}
