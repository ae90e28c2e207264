// Base of the components that provide adverts: it owns their two modules.
#pragma once

#include "analytics/ads/ads_service.h"
#include "platform/scene/component.h"

namespace Services::Advertisements {

class AbstractAdsServiceProvider : public Component, public Ads::IAdsService {
 public:
  Ref<IRewardedAdModule> RewardedAds() const override { return _rewardedAds.get(); }
  Ref<IInterstitialModule> Interstitials() const override { return _interstitials.get(); }

 protected:
  std::unique_ptr<IRewardedAdModule> _rewardedAds;
  std::unique_ptr<IInterstitialModule> _interstitials;
};

}  // namespace Services::Advertisements
