// A compact gold meter, which shows no tip and leaves the loot to a GoldCollectController.
#pragma once

#include "economy/gold/pinned_gold_meter.h"
#include "ui/listening_component.h"

class Button;
class Canvas;
class Label;
class SlidingHUD;
class UIHangingSaleSign;
class UISheenPannerAnimator;

namespace Vantu {
class AnimatedFX;
}

class GoldMeterSimple final : public ListeningComponent, public PinnedGoldMeter {
 public:
  // Reads the flag that OnUpdate sets from the pins, not whether the slide has finished.
  bool IsVisible() const override;
  // The request is only stored, for the getter below to hand back; no widget of this class follows
  // it.
  void ShowTip(bool shown) override { _showTip = shown; }
  bool ShowTip() const { return _showTip; }

  Ref<Canvas> _canvas;
  Ref<Button> _button;
  // Lags the player's gold by a tenth of a second, as ShowGold waits before writing it.
  Ref<Label> _counterLabel;
  Ref<UIHangingSaleSign> _saleSign;
  Ref<SlidingHUD> _slidingHud;
  Ref<UISheenPannerAnimator> _coinSheenAnimator;
  Ref<Vantu::AnimatedFX> _valueSheenAnimator;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OpenShop();
  Routine ShowGold(int gold);

  bool _showTip = false;
};
