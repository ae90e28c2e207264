// Vibration, which the player can switch off for good.
#pragma once

#include "core/observables/properties.h"
#include "core/services/service.h"
#include "platform/scene/component.h"

class IHapticService {
 public:
  virtual ~IHapticService() = default;

  // The property itself, not a copy: a change made through it reaches OnToggleEnabled and is
  // stored while the service is enabled.
  virtual Framework::BoolProperty& Enabled() = 0;
  virtual void Selection() = 0;
};

class DeviceHapticService : public Component, public IHapticService {
 public:
  using Provides = Framework::ServiceProvider<DeviceHapticService, IHapticService>;

  // The key in the device's store; under another one, a choice already saved would no longer be
  // found.
  static constexpr const char* userToggleKey = "haptics.enabled";

  Framework::BoolProperty& Enabled() override { return _vibrates; }
  void Selection() override;
  void Success();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnToggleEnabled();

  Framework::BoolProperty _vibrates;
};
