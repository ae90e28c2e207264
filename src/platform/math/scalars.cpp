/*
 * Wraps, compares and converts numbers. PingPong and DeltaAngle rest on Repeat, and the rounding
 * functions all end in TruncateToInt for its handling of NaN and range.
 */
#include "platform/math/scalars.h"

#include <algorithm>
#include <limits>

namespace Math {

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can land a tiny negative value exactly on length, which must become 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // From 10 to 350 the wrapped turn is 340, so the result is -20.
  return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
  constexpr float kRelativeError = 1e-6f;
  return std::abs(a - b) <= kRelativeError * std::max(std::abs(a), std::abs(b));
}

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // NaN would pass through Clamp, and casting it or an out-of-range value is undefined.
  return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

}  // namespace Math
