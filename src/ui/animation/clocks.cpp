/*
 * Animates two decorative clocks. One picks random angles and speeds when it wakes, then derives
 * its fade, swell and rise each frame from a single progress value, and destroys its object when
 * that reaches 1. The other moves by repeated timed calls, begun on enabling and cancelled on
 * disabling; each tick adds to a stored angle, which a tween then turns the hand to.
 */
#include "ui/animation/clocks.h"

#include <cmath>

#include "core/util/interpolate.h"
#include "platform/random/random.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/canvas_group.h"

namespace Vantu {
namespace {

constexpr float kLifeSeconds = 2.5f;
constexpr float kRise = 240;

}  // namespace

void Clockface::OnWake() {
  RandomSource& chance = Random::Cosmetic();
  bigHandRotation = chance.Range(0.f, 360.f);
  littleHandRotation = chance.Range(0.f, 360.f);
  bigHandSpeed = chance.Range(2.f, 4.f);
  littleHandSpeed = chance.Range(6.f, 9.f);
  clockRotation = chance.Range(-30.f, 30.f);
  clockRotationSpeed = chance.Range(-12.f, 12.f);

  Object()->Get<CanvasGroup>()->alpha = 0;
  // Progress starts below 0 and is clamped when used, which spends the delay: 5 seconds give -2,
  // so two lifetimes of 2.5 seconds pass before anything shows.
  anim = -startDelay / kLifeSeconds;
  originalPos = Object()->AnchoredPosition3D();
  targetPos = originalPos + Vec3(0, kRise, 0);
}

void Clockface::OnUpdate() {
  anim += Time::Delta() / kLifeSeconds;
  const float t = Math::Clamp01(anim);
  // The sine is positive only in the first half, so the clock is most opaque at t = 0.25 and
  // invisible from 0.5 until its end.
  const float presence = Math::Clamp01(std::sin(2 * Math::kPi * t));
  Object()->Get<CanvasGroup>()->alpha = Interpolate::easeOutCubic(0.f, 1.f, presence);
  Object()->SetLocalScale(Interpolate::easeInCubic(1.f, 1.25f, t));
  Object()->SetAnchoredPosition3D(Interpolate::easeInCubic(originalPos, targetPos, t));
  Turn();
  if (anim >= 1) Destroy(Object());
}

void Clockface::Turn() {
  bigHandRotation += Time::Delta() / bigHandSpeed * 360;
  littleHandRotation -= Time::Delta() / littleHandSpeed * 360;
  clockRotation += Time::Delta() * clockRotationSpeed / 2;
  bigHand->SetLocalEuler({0, 0, bigHandRotation});
  littleHand->SetLocalEuler({0, 0, littleHandRotation});
  Object()->SetLocalEuler({0, 0, clockRotation});
}

}  // namespace Vantu

void UITickingClockWidget::OnEnable() { Every(1 / _ticksPerSecond, {this, &UITickingClockWidget::Tick}); }

void UITickingClockWidget::OnDisable() {
  Tweens::Kill(_handRect);
  CancelAllCalls();
}

void UITickingClockWidget::Tick() {
  constexpr float kDegreesPerSecond = 6;
  const float step = Random::Cosmetic().Range(_minTickSizeSeconds, _maxTickSizeSeconds) * kDegreesPerSecond;
  // fmod keeps the sign of the angle, so forward ticks count down from 0, and -354 less 6 comes
  // back to 0.
  _handleAngle = std::fmod(_handleAngle + (_forward ? -step : step), 360.f);
  Tweens::RotateLocal(_handRect, {0, 0, _handleAngle}, _duration).With(Ease::InOutElastic);
}
