// A button that offers a rewarded advert, and shows only while there is one to offer.
#pragma once

#include "analytics/ads/ads_service.h"
#include "core/services/injection.h"

class Button;
class CanvasGroup;

class ShowAdButton final : public Component {
 public:
  Ref<Button> _button;
  Ref<CanvasGroup> _canvasGroup;
  AdUnitHandle AdUnit;

  // The owner makes the request, and sets both flags.
  Event<> Pressed;
  Framework::BoolProperty IsVisible;
  Framework::BoolProperty IsInteractable;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnClicked() { Pressed(); }
  void CopyInteractable();
  void Refresh();
  void SetShown(bool shown);

  Ref<Services::Ads::IAdsService> _adsService;
  INJECTED_SERVICES(_adsService)
};
