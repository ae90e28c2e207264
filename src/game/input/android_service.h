// A phone's own keys, as flags that are true for the one frame of a press.
#pragma once

#include "core/observables/properties.h"
#include "core/services/service.h"
#include "platform/scene/component.h"

struct AndroidInputModule {
  // The menu key or the back key.
  Framework::BoolProperty menuPressed;
  Framework::BoolProperty homePressed;

  void Update();
};

class IAndroidService {
 public:
  virtual ~IAndroidService() = default;

  virtual const AndroidInputModule& Input() const = 0;
};

class AndroidServiceProvider : public Component, public IAndroidService {
 public:
  using Provides = Framework::ServiceProvider<AndroidServiceProvider, IAndroidService>;

  const AndroidInputModule& Input() const override { return input; }

 private:
  void OnUpdate() override { input.Update(); }

  AndroidInputModule input;
};
