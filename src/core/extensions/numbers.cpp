#include "core/extensions/numbers.h"

#include <algorithm>
#include <cmath>

namespace Extensions {
namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

}  // namespace

float PercentOf(float value, float max) { return PercentOf(value, 0.0f, max); }

float PercentOf(float value, float min, float max) {
  constexpr float kShortestRange = 0.001f;
  return std::abs(max - min) < kShortestRange ? 0 : (value - min) / (max - min);
}

float PercentOf(int value, int max) { return PercentOf(value, 0, max); }

float PercentOf(int value, int min, int max) {
  return min == max ? 0 : static_cast<float>(int64_t{value} - min) / static_cast<float>(int64_t{max} - min);
}

int Clamp(int value, int min, int max) { return std::max(min, std::min(max, value)); }

int64_t Clamp(int64_t value, int64_t min, int64_t max) { return std::min(max, std::max(min, value)); }

int Clamp(int value, Maths::RangeInt range) { return Clamp(value, range.start, range.end()); }

int Repeat(int value, int max) {
  return Math::FloorToInt(Repeat(static_cast<float>(value), static_cast<float>(max)));
}

float Sample(Maths::RangeFloat range, float weight) { return Math::Lerp(range.start, range.end(), weight); }

float Remap(float percentage, float min, float max) {
  return Math::Lerp(std::max(min, max), std::min(min, max), percentage);
}

bool AlmostEquals(float value, float other, float error) { return std::abs(other - value) < error; }

float WrapAngle360(float angle) {
  if (angle > kHalfTurn) angle = kFullTurn - angle;
  // Whole turns at once, where adding one at a time would never reach an angle of 1e30.
  if (angle < 0) angle = std::fmod(angle, kFullTurn);
  return angle < 0 ? angle + kFullTurn : angle;
}

float WrapAngle180(float angle) { return WrapAngle360(angle); }

float ClampAngle(float angle, float min, float max) {
  if (!std::isfinite(angle)) return Math::Clamp(angle, min, max);
  const float opposite = (min + max) * 0.5f - kHalfTurn;
  float offset = kFullTurn * std::floor((angle - opposite) / kFullTurn);
  if (offset > max) offset -= kFullTurn * std::ceil((offset - max) / kFullTurn);
  if (offset < -max) offset += kFullTurn * std::ceil((-max - offset) / kFullTurn);
  return Math::Clamp(angle, offset + min, offset + max);
}

int Swap(int number, int a, int b) {
  if (number == a) return b;
  return number == b ? a : number;
}

}  // namespace Extensions
