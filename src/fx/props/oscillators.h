// Oscillators, which swing a signal from 0 to 1, and the followers that turn one into a colour or a motion.
#pragma once

#include "platform/math/color.h"
#include "platform/math/curve.h"
#include "platform/math/vectors.h"
#include "ui/animation/abstract_oscillator.h"

class Graphic;

// Repeats a curve. Switched off, its swing dies down; switched on, it builds up.
class CurveOscillator final : public AbstractOscillator {
 public:
  float Duration() const { return _duration; }
  void SetDuration(float seconds) { _duration = seconds; }

  float _duration = 1;
  float _delaySecs = 0;
  // Of the whole swing, each second.
  float _cooldownRate = 1;
  Curve _colorCurve = Curve::Linear({{0, 1}, {1, 0}});
  float _intensity = 0;

 private:
  void OnEnable() override { Refresh(); }
  void OnUpdate() override;
  void OnDisable() override { Signal() = 0; }
  float SampleInternal(float t) const override;
  void Refresh();
};

// Turns another's signal upside down.
class OscillatorInverter final : public AbstractOscillator {
 public:
  Ref<AbstractOscillator> _oscillator;

 private:
  void OnEnable() override;
  void OnDisable() override;
  float SampleInternal(float) const override { return 1; }
  void Invert(float /*previous*/, float current) { Signal() = 1 - current; }
};

class OscillatorFollower : public Component {
 public:
  // When not set, the one on its own object.
  Ref<AbstractOscillator> _oscillator;

 protected:
  virtual void Follow(float signal) = 0;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSignal(float /*previous*/, float current) { Follow(current); }
};

class OscillateGraphicColor final : public OscillatorFollower {
 public:
  Ref<Graphic> _graphic;
  Color _startColor = Color::White();
  Color _endColor = Color::Black();
  Curve _colorCurve = Curve::Linear({{0, 0}, {1, 1}});

 private:
  void Follow(float signal) override;
};

// A follower with a curve to each axis. The curves may overshoot.
class OscillateTransform : public OscillatorFollower {
 public:
  // When not set, its own object.
  Node _transform;
  Curve _xAxisCurve = Curve::Linear({{0, 0}, {1, 1}});
  Curve _yAxisCurve = _xAxisCurve;
  Curve _zAxisCurve = _xAxisCurve;

 protected:
  Vec3 Blend(Vec3 start, Vec3 end, float signal) const;
  // Leaves the target as it should be while nothing drives it.
  virtual void Rest() = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class OscillateTransformLocalPosition : public OscillateTransform {
 public:
  Vec3 _startOffset{1}, _endOffset{1};

 private:
  void Follow(float signal) override;
  void Rest() override;
};

class OscillateTransformAnchoredPosition final : public OscillateTransformLocalPosition {
  void Follow(float signal) override;
};

class OscillateTransformLocalRotation final : public OscillateTransform {
 public:
  // In degrees.
  Vec3 _startOffset{1}, _endOffset{1};

 private:
  void Follow(float signal) override;
  void Rest() override;
};

class OscillateTransformScale final : public OscillateTransform {
 public:
  Vec3 _startScale{1}, _endScale{1};

 private:
  void Follow(float signal) override;
  void Rest() override;
};
