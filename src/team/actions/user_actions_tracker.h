// Tells the player why a special power was refused, where the reason is not plain to see.
#pragma once

#include "messaging/signals/battle.h"
#include "platform/scene/component.h"
#include "team/actions/user_action.h"

class UserActionsTracker final : public Component {
  void OnEnable() override;
  void OnDisable() override;
  void OnUserUseSpecialPower(const Signals::RecordUserAction<UseSpecialPower>& message);
};
