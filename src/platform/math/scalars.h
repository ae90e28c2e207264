// Arithmetic on single numbers, defined for every input.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>
#include <type_traits>

namespace Math {

inline constexpr float kPi = std::numbers::pi_v<float>;

// Unlike std::clamp, defined when low is above high: low is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

// For numbers, vectors and colours.
template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
  static_assert(!std::is_integral_v<T>, "Interpolate floats");
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
// Where value lies between the two, clamped to [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}
constexpr float MoveTowards(float from, float to, float maxStep) {
  return from + Clamp(to - from, -maxStep, maxStep);
}
// 1 for zero.
constexpr float Sign(float value) { return value < 0 ? -1.f : 1.f; }

// Wraps into [0, length), negative values too.
float Repeat(float value, float length);
// Runs from 0 up to length and back.
float PingPong(float value, float length);
// The shortest turn between two angles, in degrees from -180 to 180.
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);

// A count that stops at the top of its type, or at the bottom, rather than wrapping round: gold at its most
// stays there however much more is won.
template <std::integral T>
constexpr T SaturatingAdd(T count, std::type_identity_t<T> amount) {
  T sum{};
  if (!__builtin_add_overflow(count, amount, &sum)) return sum;
  return amount < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// These give 0 for NaN and the nearest int for what is out of range. Halves round to even.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

}  // namespace Math
