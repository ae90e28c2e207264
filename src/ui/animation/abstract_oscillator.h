// A value that swings while it is switched on. Subclasses give it its shape and write Signal.
#pragma once

#include "core/observables/properties.h"
#include "platform/scene/component.h"

class IOscillator {
 public:
  virtual ~IOscillator() = default;
  virtual bool IsActive() const = 0;
  virtual void SetIsActive(bool active) = 0;
  virtual Framework::FloatProperty& Signal() = 0;
};

class AbstractOscillator : public Component, public IOscillator {
 public:
  bool IsActive() const override { return _isActive; }
  void SetIsActive(bool active) override { _isActive = active; }
  Framework::FloatProperty& Signal() override { return _signal; }
  float Sample(float t) const { return SampleInternal(t); }

 protected:
  virtual float SampleInternal(float t) const = 0;

 private:
  bool _isActive = true;
  Framework::FloatProperty _signal;
};
