// The map's window for a player with no lives: refill them for gold, watch an advert, spin the wheel or wait.
// Its object is active only while it shows.
#pragma once

#include "analytics/ads/ads_service.h"
#include "core/services/injection.h"
#include "ui/listening_component.h"

class Button;
class Image;
class Label;
class ModalDialog;
class ShowAdButton;

namespace PrizeWheel {
class IPrizeWheelService;
}

namespace Vantu {

class UIPanel_NoLives final : public ListeningComponent {
 public:
  static inline Ref<UIPanel_NoLives> instance;

  // Not during the battles that cost no lives.
  void show();
  void hide();
  // Fades away first. Ignored while the window is coming or going.
  void closeWindow();

  void onBuyLives();
  // Works once: the map is left for the battle.
  void onBattleButtonPressed();
  // Brings the window back from behind the shop.
  void onIAPCancelled();
  void watchVideo();
  static int extraLivesCost();

  bool _includeAdsOption = false;
  bool _includeSpinOption = false;
  bool _testWatchAd = false;
  Ref<ModalDialog> _modalDialog;
  AdUnitHandle _moreEnergyAdUnit;
  Ref<ShowAdButton> _energyAdButton;
  Node livesPanelRT;
  Ref<Image> darkBG;
  Ref<Button> buyLivesButton;
  Ref<Button> battleButton;
  Ref<Button> spinWheelButton;  // Optional.
  Ref<Label> nextLifeText;
  Ref<Label> fullLifeText;
  Ref<Label> refillCostText;
  Ref<Label> livesValueText;
  Node livesTimerRT;

 private:
  using ShowRewardAdRequest = ::Services::Ads::ShowRewardAdRequest;

  void OnWake() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  Routine OpenRoutine();
  Routine CloseRoutine();
  void Dim(float share);
  bool CanSpin() const;
  void OnPressedSpin();
  void OnShowRewardAdResponse(const ShowRewardAdRequest::Response& response);

  Ref<::Services::Ads::IAdsService> _adsService;
  Ref<PrizeWheel::IPrizeWheelService> _prizeWheelService;
  INJECTED_SERVICES(_adsService, _prizeWheelService)

  std::shared_ptr<ShowRewardAdRequest> _pendingAdRequest;
  bool windowAnimating = false;
  bool blockInput = false;
};

}  // namespace Vantu
