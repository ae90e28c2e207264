// The ads service: loads the advert that a request names, shows it, and answers with how it ended.
#pragma once

#include "analytics/ads/abstract_ads_service_provider.h"
#include "core/services/injection.h"

namespace Services {
class IScheduler;
}

class AdMobAdServiceProvider final : public Services::Advertisements::AbstractAdsServiceProvider {
 public:
  using Provides = Framework::ServiceProvider<AdMobAdServiceProvider, Services::Ads::IAdsService>;

  // Labels for analytics. Show keeps only a view of them across its waits, which their static
  // storage allows.
  struct AdTypes {
    static constexpr std::string_view RewardedAd = "RewardedAd";
    static constexpr std::string_view Interstitial = "Interstitial";
  };

  int _requestMaxRetryAttempts = 0;  // 0: no limit.
  // Seconds from a failed load to the next try, handed with the limit to both modules as they are
  // made, so later changes do not reach them.
  int _requestRetryIntervalSec = 30;
  // Shown in place of every unit in developer builds.
  AdUnitHandle _testAdUnit;
  AdUnitHandle _testInterstitialAdUnit;

  // Set by OnNetworkStarted and read through IsAvailable; Show checks it both before loading and
  // after the wait.
  Framework::BoolProperty Initialised;

  Services::Ads::AdNetworks Mediator() const override { return Services::Ads::AdNetworks::Admob; }
  bool IsAvailable() const override { return Initialised.Value(); }

  using IAdsService::ShowInterstitialAd;
  // The outcome comes through the request, not from this call, which just starts the routine.
  void ShowRewardAd(std::shared_ptr<Services::Ads::ShowRewardAdRequest> request) override;
  void ShowInterstitialAd(std::shared_ptr<Services::Ads::ShowInterstitialAdRequest> request) override;

 private:
  void OnWake() override;
  void OnNetworkStarted();
  void OnWatchingChanged(bool previous, bool watching);
  Routine Show(std::shared_ptr<Services::Ads::AdRequest> request,
               Ref<Services::Advertisements::IAdModule> module, std::string_view adType);

  // Defined in the source file, so it can be instantiated only there.
  template <class Module>
  std::unique_ptr<Module> MakeModule(AdUnitHandle testUnit);

  // Filled by injection in OnWake before either module is made.
  Ref<Services::IScheduler> _scheduler;
  INJECTED_SERVICES(_scheduler)
};
