// Asks once for permission to notify, on the map, when the player has a couple of battles behind them.
#pragma once

#include "platform/scene/component.h"

class PushNotificationTracker : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnMapEntered();
  void OnPromptServed();
};
