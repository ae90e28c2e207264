// The two ad modules of the advertising network.
#pragma once

#include "analytics/ads/ad_module.h"

class FullScreenAd;

namespace Services {
class IScheduler;
}

namespace Services::Advertisements {

// What the two kinds do alike.
template <class Interface>
class AdMobModule : public Tracked, public Interface {
 public:
  // In developer builds `defaultAd` stands in for every unit. 0 attempts means no limit.
  AdMobModule(AdUnitHandle defaultAd, int maxRetryAttempts, int retryIntervalSec)
      : _defaultAd(std::move(defaultAd)),
        _maxRetryAttempts(maxRetryAttempts),
        _retryIntervalSec(retryIntervalSec) {}

  void Initialise(Ref<IScheduler> scheduler) { _scheduler = scheduler; }

  AdUnitHandle LoadedAd() const override { return _loadedAd; }
  AdUnitHandle LoadingAd() const override { return _loadingAd; }
  bool IsAdLoaded(AdUnitHandle ad) const override;
  void Load(AdUnitHandle ad) override;
  bool Show() override;

  AdUnitHandle CheckAdWithEnvironment(AdUnitHandle ad) const;
  void ReloadInternal(AdUnitHandle ad);

  // With the unit that was loaded, if one was.
  Event<AdUnitHandle> Unloaded;

 protected:
  virtual std::string_view Noun() const = 0;
  // Already listening for whatever only this kind of advert reports.
  virtual std::shared_ptr<FullScreenAd> CreateAd(const std::string& unitId) = 0;
  virtual void EndShowing() = 0;

  void ReportOutcome();
  void Unload();

  bool _watched = false;
  int _retryAttempts = 0;

 private:
  void OnLoaded();
  void OnFailedToLoad(const std::string& message);
  void OnOpening();
  void OnClosed();

  const AdUnitHandle _defaultAd;
  const int _maxRetryAttempts;
  const int _retryIntervalSec;
  Ref<IScheduler> _scheduler;
  std::shared_ptr<FullScreenAd> _ad;
  AdUnitHandle _loadedAd;
  AdUnitHandle _loadingAd;
  int _loadsStarted = 0;
};

extern template class AdMobModule<IRewardedAdModule>;
extern template class AdMobModule<IInterstitialModule>;

// Its limit on retries counts from the last load that succeeded.
class AdMobRewardedAdModule final : public AdMobModule<IRewardedAdModule> {
 public:
  using AdMobModule::AdMobModule;

  bool TryGetNetwork(std::string_view adUnitId, std::optional<std::string>& network) const override;

 private:
  std::string_view Noun() const override { return "ad"; }
  std::shared_ptr<FullScreenAd> CreateAd(const std::string& unitId) override;
  void EndShowing() override;
  void OnFailedToShow(const std::string& message);
};

// Its limit on retries is for the whole run.
class AdMobInterstitialModule final : public AdMobModule<IInterstitialModule> {
 public:
  using AdMobModule::AdMobModule;

 private:
  std::string_view Noun() const override { return "interstitial ad"; }
  std::shared_ptr<FullScreenAd> CreateAd(const std::string& unitId) override;
  void EndShowing() override;
  void OnFollowed();
};

}  // namespace Services::Advertisements
