/*
 * Produces a repeating signal from a colour curve and the time since the scene loaded, and applies
 * it to colours and transforms. Followers subscribe while enabled and unsubscribe when disabled,
 * and turn each signal into a value between their start and end settings.
 */
#include "fx/props/oscillators.h"

#include "platform/math/scalars.h"
#include "platform/scene/scenes.h"
#include "platform/time/time.h"
#include "platform/widgets/graphics/graphic.h"

void CurveOscillator::OnUpdate() {
  // Eases the strength in and out at the same rate, so switching does not make the signal jump: a
  // rate of 0.5 takes two seconds from 0 to 1.
  _intensity = Math::MoveTowards(_intensity, IsActive() ? 1 : 0, _cooldownRate * Time::Delta());
  Refresh();
}

void CurveOscillator::Refresh() { Signal() = Sample(Scenes::SecondsSinceLoad() + _delaySecs) * _intensity; }

float CurveOscillator::SampleInternal(float t) const {
  constexpr float kShortestDuration = 0.001f;
  const bool still = std::abs(_duration) < kShortestDuration;
  // With a duration of 4, a time of 5 reads the curve at 0.25. A duration near zero reads its
  // start instead of being divided by.
  return _colorCurve.Evaluate(still ? 0 : Math::Repeat(t, _duration) / _duration);
}

void OscillatorInverter::OnEnable() {
  _oscillator->Signal().Subscribe(this, &OscillatorInverter::Invert, true);
}

void OscillatorInverter::OnDisable() {
  // The oscillator may be gone before this object is disabled.
  if (_oscillator) _oscillator->Signal().Unsubscribe(this, &OscillatorInverter::Invert);
}

void OscillatorFollower::OnEnable() {
  if (!_oscillator) _oscillator = Object()->Get<AbstractOscillator>();
  _oscillator->Signal().Subscribe(this, &OscillatorFollower::OnSignal, true);
}

void OscillatorFollower::OnDisable() {
  if (_oscillator) _oscillator->Signal().Unsubscribe(this, &OscillatorFollower::OnSignal);
}

void OscillateGraphicColor::Follow(float signal) {
  _graphic->color = Math::Lerp(_startColor, _endColor, _colorCurve.Evaluate(signal));
}

void OscillateTransform::OnEnable() {
  // Set before subscribing, because Follow uses it as soon as a signal arrives.
  if (!_transform) _transform = Object();
  OscillatorFollower::OnEnable();
}

void OscillateTransform::OnDisable() {
  // Unsubscribed first, so that no later signal moves the transform out of its rest pose.
  OscillatorFollower::OnDisable();
  if (_transform) Rest();
}

Vec3 OscillateTransform::Blend(Vec3 start, Vec3 end, float signal) const {
  // Each axis has its own curve: from 0 to 10, a curve value of 0.25 gives 2.5, while a curve held
  // at 0 keeps that axis at its start.
  const Vec3 way{_xAxisCurve.Evaluate(signal), _yAxisCurve.Evaluate(signal), _zAxisCurve.Evaluate(signal)};
  return start + (end - start) * way;
}

void OscillateTransformLocalPosition::Follow(float signal) {
  _transform->SetLocalPosition(Blend(_startOffset, _endOffset, signal));
}

void OscillateTransformLocalPosition::Rest() { _transform->SetLocalPosition(Vec3(1)); }

void OscillateTransformAnchoredPosition::Follow(float signal) {
  _transform->SetAnchoredPosition(Vec2(Blend(_startOffset, _endOffset, signal)));
}

void OscillateTransformLocalRotation::Follow(float signal) {
  _transform->SetLocalEuler(Blend(_startOffset, _endOffset, signal));
}

void OscillateTransformLocalRotation::Rest() { _transform->SetLocalEuler({}); }

void OscillateTransformScale::Follow(float signal) {
  _transform->SetLocalScale(Blend(_startScale, _endScale, signal));
}

void OscillateTransformScale::Rest() { _transform->SetLocalScale(1); }
