// The two views of the game-over screen: the offer to continue, and the warning before giving up.
#pragma once

#include "core/observables/properties.h"
#include "ui/listening_component.h"

class Label;
class UIConfirmDialog;

class UIPanel_GameOverContinue final : public ListeningComponent {
 public:
  Framework::IntProperty GoldCost, HealthReward, RedealReward;

  Ref<Label> _healthLabelText, _redealLabelText, _costLabelText;

 private:
  void OnEnable() override;
};

class UIAbandonBattleConfirmDialog final : public ListeningComponent {
 public:
  // The gold that giving up forfeits.
  Framework::IntProperty count;

  // Unless set, those of its own object.
  Ref<UIConfirmDialog> _dialog;
  Ref<Label> _counterText;

 private:
  void OnWake() override;
  void OnEnable() override;
};
