// The loading screen's hint while an advert is awaited: a brief dimming, then a label.
#pragma once

#include "platform/scene/component.h"

class CanvasGroup;

class HintAds final : public Component {
 public:
  Ref<CanvasGroup> _blackout;
  Node _loadingLabel;
  float _showLoadingAfterSeconds = 2;  // Real seconds; the label comes sooner if an advert does.

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  double _enabledAt = 0;
  bool _watchingAd = false;
};
