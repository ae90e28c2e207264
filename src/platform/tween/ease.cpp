#include "platform/tween/ease.h"

#include <array>
#include <cmath>

#include "platform/math/scalars.h"

namespace {

using Shape = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * Math::kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }

float Back(float t) {
  constexpr float kOvershootOfATenth = 1.70158f;
  return t * t * (t + kOvershootOfATenth * (t - 1));
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((t - 1) * 2 * Math::kPi / kPeriod);
}

// Arcs of one parabola, each half as long as the next, the last cut off at its top.
float Bounce(float t) {
  constexpr float kFall = 4.f / 11;
  float top = 1;
  float halfWidth = kFall;
  while (t < top - halfWidth && halfWidth > kFall / 8) {
    top -= halfWidth * 1.5f;
    halfWidth /= 2;
  }
  return (Quad(halfWidth) - Quad(t - top)) / Quad(kFall);
}

// Up, down and up again.
float Flash(float t) { return Quad(Math::PingPong(3 * t, 1)); }

// The In form of each family, in the order of the enumeration.
constexpr std::array<Shape, 10> kFamilies{Sine, Quad, Cubic,   Quart,  Quint,
                                          Expo, Back, Elastic, Bounce, Flash};
static_assert(kEnumerators<Ease>.size() == 1 + 3 * kFamilies.size());

}  // namespace

float Eased(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Math::Clamp01(t);

  const auto index = static_cast<std::size_t>(ease) - 1;
  const Shape in = kFamilies[index / 3];
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}
