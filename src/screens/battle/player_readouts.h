// Small displays that keep themselves up to date.
#pragma once

#include "platform/scene/component.h"
#include "ui/animation/decorations.h"

namespace Vantu {

// On a label.
class PlayerGoldValue : public PoppingNumber {
  void OnStart() override;
  int Number() const override;
};

// On a label.
class PlayerLivesCounter : public Component {
 public:
  bool displayTimer = false;  // The time to the next life, in place of the count.
  bool showZero = false;

 private:
  void OnLateUpdate() override;
};

// The local time, and a dial of the sky that turns with the day.
class PocketWatch : public Component {
 public:
  void refreshClock();

  Node bigHand;
  Node littleHand;
  Node sky;

 private:
  void OnStart() override { refreshClock(); }
};

// Only a marker.
class Bob : public Component {};

}  // namespace Vantu
