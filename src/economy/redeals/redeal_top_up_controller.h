// Sells redeals for gold in mid-battle, by way of the shop when the player is short.
#pragma once

#include "game/config/game_config_data.h"
#include "ui/listening_component.h"

class ModalDialog;
class UIRedealTopUpDialog;

class RedealTopUpController final : public ListeningComponent {
 public:
  Ref<UIRedealTopUpDialog> _dialog;
  Ref<ModalDialog> _modalDialog;

 private:
  using Tier = GameConfigData::Redeals::Tier;

  void OnWake() override;
  void OnEnable() override;
  void OnStart() override { Dismiss(); }
  void OnUpdate() override;
  void OnDisable() override;

  void Configure();
  void Present();
  void Dismiss();
  void HighlightBestOption();
  void Choose(int tierIndex, Tier tier);
  void BuyAndDismiss(int tierIndex, Tier tier);

  Tier _cachedMostExpensiveTier;
};
