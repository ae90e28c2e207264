// For a build with no advertising network: nothing ever loads, so no screen offers an advert.
#pragma once

#include "analytics/ads/ads_service.h"
#include "platform/scene/component.h"

class DummyRewardedAdModule final : public Tracked, public Services::Advertisements::IRewardedAdModule {
 public:
  AdUnitHandle LoadedAd() const override { return nullptr; }
  AdUnitHandle LoadingAd() const override { return nullptr; }
  bool IsAdLoaded(AdUnitHandle) const override { return false; }
  void Load(AdUnitHandle) override {}
  bool Show() override { return false; }
  bool TryGetNetwork(std::string_view, std::optional<std::string>& network) const override {
    network = "missing";
    return false;
  }
};

// A request handed to it is never answered.
class DummyAdsService final : public Tracked, public Services::Ads::IAdsService {
 public:
  Services::Ads::AdNetworks Mediator() const override { return Services::Ads::AdNetworks::None; }
  bool IsAvailable() const override { return true; }
  Ref<Services::Advertisements::IRewardedAdModule> RewardedAds() const override { return &_rewardedAds; }
  Ref<Services::Advertisements::IInterstitialModule> Interstitials() const override { return nullptr; }

  using IAdsService::ShowInterstitialAd;
  void ShowRewardAd(std::shared_ptr<Services::Ads::ShowRewardAdRequest>) override {}
  void ShowInterstitialAd(std::shared_ptr<Services::Ads::ShowInterstitialAdRequest>) override {}

 private:
  mutable DummyRewardedAdModule _rewardedAds;
};

// The settings of two other networks, which no build uses.
struct IronSourceServiceProvider final : Component {
  std::string iosAppKey;
  std::string androidAppKey;
};

namespace Integrations::AppLovin {
struct AppLovinServiceProvider final : Component {
  std::string sdkKey;
};
}  // namespace Integrations::AppLovin
