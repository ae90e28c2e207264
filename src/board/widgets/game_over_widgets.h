// The two views of the game-over screen: the offer to continue, and the warning before giving up.
#pragma once

#include "core/observables/properties.h"
#include "platform/scene/component.h"

class Label;
class UIConfirmDialog;

class UIPanel_GameOverContinue final : public Component {
 public:
  Framework::IntProperty GoldCost, HealthReward, RedealReward;

  Ref<Label> _healthLabelText, _redealLabelText, _costLabelText;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowOffer();
};

class UIAbandonBattleConfirmDialog final : public Component {
 public:
  // The gold that giving up forfeits.
  Framework::IntProperty count;

  // Unless set, those of its own object.
  Ref<UIConfirmDialog> _dialog;
  Ref<Label> _counterText;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void ShowCount();
};
