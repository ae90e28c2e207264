// Easing curves for hand-written animation. Each maps a phase (`value`, normally 0 to 1) to a point
// between `start` and `end`. Only the float `linear` and `spring` clamp the phase.
#pragma once

#include <string_view>

#include "platform/math/color.h"
#include "platform/math/vectors.h"

namespace Interpolate {

using Curve = float (*)(float start, float end, float value);

// The curve with exactly this name, such as "easeOutCubic", or null.
Curve Find(std::string_view name);

float linear(float start, float end, float value);
// Degrees, along the shorter arc. The result is not wrapped.
float clerp(float start, float end, float value);
float spring(float start, float end, float value);

float easeInQuad(float start, float end, float value);
float easeOutQuad(float start, float end, float value);
float easeInOutQuad(float start, float end, float value);
float easeOutInQuad(float start, float end, float value);

float easeInCubic(float start, float end, float value);
float easeOutCubic(float start, float end, float value);
float easeInOutCubic(float start, float end, float value);

float easeInQuart(float start, float end, float value);
float easeOutQuart(float start, float end, float value);
float easeInOutQuart(float start, float end, float value);

float easeInQuint(float start, float end, float value);
float easeOutQuint(float start, float end, float value);
float easeInOutQuint(float start, float end, float value);

float easeInSine(float start, float end, float value);
float easeOutSine(float start, float end, float value);
float easeInOutSine(float start, float end, float value);

// The exponential curves miss their flat ends by 1/1024 of the distance.
float easeInExpo(float start, float end, float value);
float easeOutExpo(float start, float end, float value);
float easeInOutExpo(float start, float end, float value);

float easeInCirc(float start, float end, float value);
float easeOutCirc(float start, float end, float value);
float easeInOutCirc(float start, float end, float value);

float easeInBounce(float start, float end, float value);
float easeOutBounce(float start, float end, float value);
float easeInOutBounce(float start, float end, float value);

float easeInBack(float start, float end, float value);
float easeOutBack(float start, float end, float value);
float easeInOutBack(float start, float end, float value);
// With the overshoot cut off at start and end.
float easeInBackClamped(float start, float end, float value);
float easeOutBackClamped(float start, float end, float value);

float easeInElastic(float start, float end, float value);
float easeOutElastic(float start, float end, float value);
float easeInOutElastic(float start, float end, float value);

// A shake around zero that dies away.
float punch(float amplitude, float value);
// Out to `end` over the first half, and back to `start` over the second.
float punch(float start, float end, float value);
// Reaches `end` half way, then dips a tenth of the way back and returns.
float sinBounce(float start, float end, float value);
// Four ticks of a quarter each, with pauses between.
float clockTick(float start, float end, float value);
// A hop up to `end` that falls back to `start` and rebounds.
float notificationBounce(float start, float end, float value);

Color linear(Color start, Color end, float value);
Color easeInOutCubic(Color start, Color end, float value);

Vec3 linear(Vec3 start, Vec3 end, float value);
Vec3 easeInOutQuad(Vec3 start, Vec3 end, float value);
Vec3 easeInCubic(Vec3 start, Vec3 end, float value);
Vec3 easeOutCubic(Vec3 start, Vec3 end, float value);
Vec3 easeInBack(Vec3 start, Vec3 end, float value);
Vec3 easeOutBack(Vec3 start, Vec3 end, float value);
Vec3 easeInOutBack(Vec3 start, Vec3 end, float value);

// The uniform spline from `start` to `end`, steered by their neighbours. With no duration: `end`.
Vec3 CatmullRom(Vec3 previous, Vec3 start, Vec3 end, Vec3 next, float elapsedTime, float duration);

}  // namespace Interpolate
