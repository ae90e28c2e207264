// The gold meter, as the screens know it: nobody shows or hides it. Each holds a pin, and the meter is in
// view while any pin is locked. Reached as Game::GoldMeter.
#pragma once

#include <string>
#include <utility>

#include "core/observables/properties.h"

// Owned by the screen that made it.
class Pin : public Tracked {
 public:
  explicit Pin(std::string id, bool locked = false) : id(std::move(id)), isLocked(locked) {}

  bool IsLocked() const { return isLocked; }
  void SetEnabled(bool enabled) { isLocked = enabled; }

  const std::string id;
  Framework::BoolProperty isLocked;
};

class IGoldMeter {
 public:
  virtual ~IGoldMeter() = default;

  virtual bool IsVisible() const = 0;
  // The tip that the player is short of gold.
  virtual void ShowTip(bool shown) = 0;
  // A pin that is added twice must be removed twice.
  virtual void AddPin(Ref<Pin> pin) = 0;
  virtual void RemovePin(Ref<Pin> pin) = 0;
};
