// The pins that both gold meters keep.
#pragma once

#include <algorithm>
#include <vector>

#include "game/gold_meter.h"

class PinnedGoldMeter : public IGoldMeter {
 public:
  // A meter outlives the screens, so it also lets go of the pins that went with them.
  void AddPin(Ref<Pin> pin) override {
    std::erase_if(_pins, [](Ref<Pin> kept) { return !kept; });
    _pins.push_back(pin);
  }

  void RemovePin(Ref<Pin> pin) override {
    if (const auto found = std::ranges::find(_pins, pin); found != _pins.end()) _pins.erase(found);
  }

 protected:
  bool IsAnyPinLocked() const {
    return std::ranges::any_of(_pins, [](Ref<Pin> pin) { return pin && pin->IsLocked(); });
  }

  // The sale sign hangs below the meter, on the meter's layer over every screen. It belongs to the HUD,
  // as the timed-gift badge does: over an open dialog or panel, a cut-scene or a special being staged, it
  // would hide their own words and buttons, where the meter keeps to the strip that screens leave it.
  static bool MayHangSaleSign(bool meterVisible);

 private:
  std::vector<Ref<Pin>> _pins;
};
