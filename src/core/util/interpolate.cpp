/*
 * Computes easing curves without keeping any state. Most curves turn the phase into a share of the
 * distance, then pass it to Mix, which does not clamp, so a share below 0 or above 1 overshoots
 * the ends. The in-out forms join two half-size shapes at phase 0.5. Color and Vec3 overloads run
 * a float curve on each component, and Find looks up the float curves by name.
 */
#include "core/util/interpolate.h"

#include <algorithm>
#include <cmath>

#include "platform/math/scalars.h"

namespace Interpolate {
namespace {

using Math::kPi;

// With this value BackIn dips to about -0.1 near t = 0.42, a tenth of the distance.
constexpr float kOvershoot = 1.70158f;
// The in-out form halves its shape, so it needs a larger value to keep the dip at about a tenth.
constexpr float kInOutOvershoot = kOvershoot * 1.525f;
// This is kBounceSpan squared, and the two must change together: the first arc then reaches
// exactly 1 at t = 1 / 2.75, where the second takes over.
constexpr float kBounceSteepness = 7.5625f;
constexpr float kBounceSpan = 2.75f;
constexpr float kElasticPeriod = 0.3f;

float Power(float base, int exponent) {
  float result = 1;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

// The shapes below run from 0 to 1 as t does.

float PowerOut(float t, int exponent) { return 1 - Power(1 - t, exponent); }

float PowerInOut(float t, int exponent) {
  const float u = t + t;
  return 0.5f * (u < 1 ? Power(u, exponent) : 2 - Power(2 - u, exponent));
}

float BounceOut(float t) {
  // Each arc is a parabola whose lowest value is `peak`, reached at t = centre / 2.75.
  // Neighbouring arcs meet at 1: at t = 2 / 2.75 the second gives 0.25 + 0.75 and the third 0.0625
  // + 0.9375.
  const auto arc = [t](float centre, float peak) {
    const float offset = t - centre / kBounceSpan;
    return kBounceSteepness * offset * offset + peak;
  };
  if (t < 1 / kBounceSpan) return arc(0, 0);
  if (t < 2 / kBounceSpan) return arc(1.5f, 0.75f);
  if (t < 2.5f / kBounceSpan) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// Negative until t passes overshoot / (overshoot + 1), about 0.63 for kOvershoot; this is the pull
// backwards before the move.
float BackIn(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

// The quarter-period shift makes the wave -1 at t = 0, so that easeOutElastic starts from 1 - 1 =
// 0.
float ElasticWave(float t) { return std::sin((t - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod); }

constexpr Curve Mix = Math::LerpUnclamped<float>;

float ClampBetween(float value, float a, float b) {
  // std::clamp needs its bounds in order, and start may be greater than end.
  return std::clamp(value, std::min(a, b), std::max(a, b));
}

Vec3 EachAxis(Curve curve, Vec3 start, Vec3 end, float value) {
  return {curve(start.x, end.x, value), curve(start.y, end.y, value), curve(start.z, end.z, value)};
}

Color EachChannel(Curve curve, Color start, Color end, float value) {
  return {curve(start.r, end.r, value), curve(start.g, end.g, value), curve(start.b, end.b, value),
          curve(start.a, end.a, value)};
}

}  // namespace

float linear(float start, float end, float value) { return Mix(start, end, Math::Clamp01(value)); }

float clerp(float start, float end, float value) {
  float turn = end - start;
  // From 350 to 10 the turn is -340, which becomes 20, so half way gives 360. At most one full
  // turn is corrected, so the shorter arc is found only for angles up to 540 degrees apart.
  if (turn < -180) {
    turn += 360;
  } else if (turn > 180) {
    turn -= 360;
  }
  return start + turn * value;
}

float spring(float start, float end, float value) {
  // Clamping also keeps the base of the power below from going negative, which would give NaN.
  const float t = Math::Clamp01(value);
  const float wobble = std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
  // The share passes 1 on the way, being about 1.05 at t = 0.5, but at t = 1 the wobble is 0 and
  // the factor 1, so it lands on the end.
  return Mix(start, end, (wobble + t) * (1 + 1.2f * (1 - t)));
}

float easeInQuad(float start, float end, float value) { return Mix(start, end, Power(value, 2)); }

float easeOutQuad(float start, float end, float value) { return Mix(start, end, PowerOut(value, 2)); }

float easeInOutQuad(float start, float end, float value) { return Mix(start, end, PowerInOut(value, 2)); }

float easeInCubic(float start, float end, float value) { return Mix(start, end, Power(value, 3)); }

float easeOutCubic(float start, float end, float value) { return Mix(start, end, PowerOut(value, 3)); }

float easeInOutCubic(float start, float end, float value) { return Mix(start, end, PowerInOut(value, 3)); }

float easeInQuart(float start, float end, float value) { return Mix(start, end, Power(value, 4)); }

float easeOutQuart(float start, float end, float value) { return Mix(start, end, PowerOut(value, 4)); }

float easeInOutQuart(float start, float end, float value) { return Mix(start, end, PowerInOut(value, 4)); }

float easeInQuint(float start, float end, float value) { return Mix(start, end, Power(value, 5)); }

float easeOutQuint(float start, float end, float value) { return Mix(start, end, PowerOut(value, 5)); }

float easeInOutQuint(float start, float end, float value) { return Mix(start, end, PowerInOut(value, 5)); }

float easeOutInQuad(float start, float end, float value) {
  const float middle = (start + end) * 0.5f;
  // Each half gets its own phase from 0 to 1. The curve slows to a stop at the middle and speeds
  // up again from there.
  return value < 0.5f ? easeOutQuad(start, middle, 2 * value) : easeInQuad(middle, end, 2 * value - 1);
}

float easeInSine(float start, float end, float value) {
  return Mix(start, end, 1 - std::cos(value * kPi / 2));
}

float easeOutSine(float start, float end, float value) { return Mix(start, end, std::sin(value * kPi / 2)); }

float easeInOutSine(float start, float end, float value) {
  return Mix(start, end, 0.5f * (1 - std::cos(value * kPi)));
}

float easeInExpo(float start, float end, float value) { return Mix(start, end, std::exp2(10 * (value - 1))); }

float easeOutExpo(float start, float end, float value) { return Mix(start, end, 1 - std::exp2(-10 * value)); }

float easeInOutExpo(float start, float end, float value) {
  // Runs from -1 to 1, and both branches give 0.5 at the middle.
  const float t = 2 * value - 1;
  return Mix(start, end, 0.5f * (t < 0 ? std::exp2(10 * t) : 2 - std::exp2(-10 * t)));
}

float easeInCirc(float start, float end, float value) {
  // A quarter circle; a phase beyond 1 makes the root's argument negative and the result NaN.
  return Mix(start, end, 1 - std::sqrt(1 - value * value));
}

float easeOutCirc(float start, float end, float value) {
  return Mix(start, end, std::sqrt(1 - Power(value - 1, 2)));
}

float easeInOutCirc(float start, float end, float value) {
  const float u = value + value;
  // Two quarter circles, centred on u = 0 and u = 2, which meet at a share of 0.5.
  return Mix(start, end, 0.5f * (u < 1 ? 1 - std::sqrt(1 - u * u) : 1 + std::sqrt(1 - Power(u - 2, 2))));
}

// Plays BounceOut backwards and upside down, so the small bounces come first.
float easeInBounce(float start, float end, float value) { return Mix(start, end, 1 - BounceOut(1 - value)); }

float easeOutBounce(float start, float end, float value) { return Mix(start, end, BounceOut(value)); }

float easeInOutBounce(float start, float end, float value) {
  const float t = 2 * value - 1;
  // Measured outwards from the middle: -t falls from 1 to 0 in the first half, and t rises from 0
  // to 1 in the second.
  return Mix(start, end, 0.5f * (t < 0 ? 1 - BounceOut(-t) : 1 + BounceOut(t)));
}

float easeInBack(float start, float end, float value) { return Mix(start, end, BackIn(value, kOvershoot)); }

float easeOutBack(float start, float end, float value) {
  return Mix(start, end, 1 - BackIn(1 - value, kOvershoot));
}

float easeInOutBack(float start, float end, float value) {
  const float u = value + value;
  return Mix(start, end, 0.5f * (u < 1 ? BackIn(u, kInOutOvershoot) : 2 - BackIn(2 - u, kInOutOvershoot)));
}

float easeInBackClamped(float start, float end, float value) {
  return ClampBetween(easeInBack(start, end, value), start, end);
}

float easeOutBackClamped(float start, float end, float value) {
  return ClampBetween(easeOutBack(start, end, value), start, end);
}

float easeInElastic(float start, float end, float value) {
  // The decay is still 1/1024 at phase 0, where the formula would miss the start slightly, so both
  // ends are returned directly.
  if (value == 0 || value == 1) return Mix(start, end, value);
  return Mix(start, end, -std::exp2(10 * (value - 1)) * ElasticWave(value - 1));
}

float easeOutElastic(float start, float end, float value) {
  if (value == 0 || value == 1) return Mix(start, end, value);
  return Mix(start, end, 1 + std::exp2(-10 * value) * ElasticWave(value));
}

float easeInOutElastic(float start, float end, float value) {
  if (value == 0 || value == 1) return Mix(start, end, value);
  const float t = 2 * value - 1;
  // At t = 0 the swing is -0.5, so both branches below give 0.5 and the halves join without a
  // jump.
  const float swing = 0.5f * std::exp2(-10 * std::abs(t)) * ElasticWave(t);
  return Mix(start, end, t < 0 ? -swing : 1 + swing);
}

float punch(float amplitude, float value) {
  // The sine is not 0 at phase 1, so without this a small remainder of the shake would stay.
  if (value == 0 || value == 1) return 0;
  return amplitude * std::exp2(-10 * value) * std::sin(value * 2 * kPi / kElasticPeriod);
}

float punch(float start, float end, float value) {
  // The second half swaps start and end, which makes the same kind of curve run back.
  return value < 0.5f ? easeOutCubic(start, end, 2 * value) : easeInOutCubic(end, start, 2 * value - 1);
}

float sinBounce(float start, float end, float value) {
  if (value < 0.5f) return Mix(start, end, std::abs(std::sin(value * kPi)));
  // From 0 to 10, the value reaches 10 at phase 0.5, dips to 9 at 0.75 and is back at 10 at 1.
  const float dip = linear(start, end, 0.9f);
  return Mix(end, dip, std::abs(std::sin((value - 0.5f) * 2 * kPi)));
}

float clockTick(float start, float end, float value) {
  constexpr float kQuarter = 0.25f;
  constexpr float kTickLength = 0.1f;
  // The upper bound keeps phase 1 in the last quarter; floor alone would begin a fifth one.
  const float quarterStart = std::clamp(std::floor(value / kQuarter), 0.0f, 3.0f) * kQuarter;
  const float tickStart = quarterStart + kQuarter - kTickLength;
  const float from = linear(start, end, quarterStart);
  if (value < tickStart) return from;
  // In the first quarter the value rests until 0.15, arrives at 0.2, then dips back by a tenth of
  // the step and settles by 0.25.
  return sinBounce(from, linear(start, end, quarterStart + kQuarter), (value - tickStart) / kTickLength);
}

float notificationBounce(float start, float end, float value) {
  // The rise is the first fall of a bounce, mirrored.
  constexpr float kRise = 1 / kBounceSpan;
  // Stretches the phase to run from -1 / 2.75 to 1. It crosses 0, the top of the hop, at a phase
  // of about 0.27, and first falls back to start at about 0.53.
  const float t = value * (1 + kRise) - kRise;
  return Mix(start, end, 1 - (t < 0 ? kBounceSteepness * t * t : BounceOut(t)));
}

// Uses Mix and not the float linear, so a phase outside 0 to 1 extrapolates.
Color linear(Color start, Color end, float value) { return EachChannel(Mix, start, end, value); }

Color easeInOutCubic(Color start, Color end, float value) {
  // The Curve parameter selects the float overload here, so this does not call itself; the Vec3
  // versions rely on the same thing.
  return EachChannel(easeInOutCubic, start, end, value);
}

Vec3 linear(Vec3 start, Vec3 end, float value) { return EachAxis(Mix, start, end, value); }

Vec3 easeInOutQuad(Vec3 start, Vec3 end, float value) { return EachAxis(easeInOutQuad, start, end, value); }

Vec3 easeInCubic(Vec3 start, Vec3 end, float value) { return EachAxis(easeInCubic, start, end, value); }

Vec3 easeOutCubic(Vec3 start, Vec3 end, float value) { return EachAxis(easeOutCubic, start, end, value); }

Vec3 easeInBack(Vec3 start, Vec3 end, float value) { return EachAxis(easeInBack, start, end, value); }

Vec3 easeOutBack(Vec3 start, Vec3 end, float value) { return EachAxis(easeOutBack, start, end, value); }

Vec3 easeInOutBack(Vec3 start, Vec3 end, float value) { return EachAxis(easeInOutBack, start, end, value); }

Vec3 CatmullRom(Vec3 previous, Vec3 start, Vec3 end, Vec3 next, float elapsedTime, float duration) {
  if (duration == 0) return end;
  const float t = elapsedTime / duration;
  const float t2 = t * t;
  const float t3 = t2 * t;
  // The four weights add up to 1. At t = 0 only start counts and at t = 1 only end, so successive
  // segments join; at t = 0.5 they are -0.0625, 0.5625, 0.5625 and -0.0625.
  return previous * (t2 - 0.5f * t3 - 0.5f * t) + start * (1.5f * t3 - 2.5f * t2 + 1) +
         end * (0.5f * t + 2 * t2 - 1.5f * t3) + next * (0.5f * t3 - 0.5f * t2);
}

Curve Find(std::string_view name) {
  struct NamedCurve {
    std::string_view name;
    Curve curve;
  };
  // A new curve must be added here before Find can return it. The Curve type picks the three-float
  // overload of names such as punch and linear.
  static constexpr NamedCurve kCurves[] = {
      {"linear", linear},
      {"clerp", clerp},
      {"spring", spring},
      {"easeInQuad", easeInQuad},
      {"easeOutQuad", easeOutQuad},
      {"easeInOutQuad", easeInOutQuad},
      {"easeInCubic", easeInCubic},
      {"easeOutCubic", easeOutCubic},
      {"easeInOutCubic", easeInOutCubic},
      {"easeInQuart", easeInQuart},
      {"easeOutQuart", easeOutQuart},
      {"easeInOutQuart", easeInOutQuart},
      {"easeInQuint", easeInQuint},
      {"easeOutQuint", easeOutQuint},
      {"easeInOutQuint", easeInOutQuint},
      {"easeOutInQuad", easeOutInQuad},
      {"easeInSine", easeInSine},
      {"easeOutSine", easeOutSine},
      {"easeInOutSine", easeInOutSine},
      {"easeInExpo", easeInExpo},
      {"easeOutExpo", easeOutExpo},
      {"easeInOutExpo", easeInOutExpo},
      {"easeInCirc", easeInCirc},
      {"easeOutCirc", easeOutCirc},
      {"easeInOutCirc", easeInOutCirc},
      {"easeInBounce", easeInBounce},
      {"easeOutBounce", easeOutBounce},
      {"easeInOutBounce", easeInOutBounce},
      {"easeInBack", easeInBack},
      {"easeOutBack", easeOutBack},
      {"easeInOutBack", easeInOutBack},
      {"easeInBackClamped", easeInBackClamped},
      {"easeOutBackClamped", easeOutBackClamped},
      {"easeInElastic", easeInElastic},
      {"easeOutElastic", easeOutElastic},
      {"easeInOutElastic", easeInOutElastic},
      {"punch", punch},
      {"sinBounce", sinBounce},
      {"clockTick", clockTick},
      {"notificationBounce", notificationBounce},
  };
  const auto found = std::ranges::find(kCurves, name, &NamedCurve::name);
  return found == std::end(kCurves) ? nullptr : found->curve;
}

}  // namespace Interpolate
