// The gold meter: it slides in while a screen pins it, swallows the battle's loot, and opens the shop.
#pragma once

#include "economy/gold/coin_collector.h"
#include "economy/gold/pinned_gold_meter.h"

class Button;
class CanvasGroup;
class SlidingHUD;
class UIGoldMeter;
class UIHangingSaleSign;

class UIGoldMeterController final : public CoinCollector, public PinnedGoldMeter {
 public:
  bool IsVisible() const override;
  void ShowTip(bool shown) override;
  // Until the next frame, when the pins decide again.
  void SetVisible(bool visible);
  Ref<UIGoldMeter> UI() const { return _ui; }

  Ref<CanvasGroup> _canvasGroup;
  Ref<Button> _meterButton;
  Ref<UIHangingSaleSign> _saleSign;
  Ref<SlidingHUD> _goldMeterSlidingUI;
  Ref<UIGoldMeter> _ui;
  bool AnimateMeter = true;
  Color _glowTint = Color::White();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnGoldCollected(int goldAmount) override;
  void OpenShop();
};
