// Helpers for numbers, ratios and angles in degrees.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

#include "core/util/ranges.h"
#include "platform/math/scalars.h"

namespace Extensions {

// How far along a range the value lies, from 0 to 1 but not clamped. 0 for a range without length.
float PercentOf(float value, float max);
float PercentOf(float value, float min, float max);
float PercentOf(int value, int max);
float PercentOf(int value, int min, int max);

using Math::Clamp01;
// With min above max the answer is min.
int Clamp(int value, int min, int max);
// With min above max the answer is max.
int64_t Clamp(int64_t value, int64_t min, int64_t max);
int Clamp(int value, Maths::RangeInt range);

// Wraps into 0..length, negative values too.
using Math::Repeat;
int Repeat(int value, int max);

float Sample(Maths::RangeFloat range, float weight);
// From the larger bound at 0 down to the smaller at 1.
float Remap(float percentage, float min, float max);

bool AlmostEquals(float value, float other, float error = std::numeric_limits<float>::denorm_min());

// Folds an angle past a half turn back over it (190 is 170, 350 is 10), then lifts a negative one by
// whole turns (400 is 320, -30 is 330). The two names are one operation.
float WrapAngle360(float angle);
float WrapAngle180(float angle);
float ClampAngle(float angle, float min, float max);

// Turns a into b and b into a; any other number stays.
int Swap(int number, int a, int b);

// Whether every bit of `flag` is set in `value`.
template <class Flags>
constexpr bool IsFlagSet(Flags value, Flags flag) {
  const auto bits = static_cast<uint64_t>(flag);
  return (static_cast<uint64_t>(value) & bits) == bits;
}

// Whether any one of the flags is set.
template <class Flags>
constexpr bool HasFlags([[maybe_unused]] Flags value, std::same_as<Flags> auto... flags) {
  return (IsFlagSet(value, flags) || ...);
}

}  // namespace Extensions
