// An ad module holds one advert at a time: it loads it, shows it, and loads the next.
#pragma once

#include "analytics/ads/ad_unit.h"
#include "core/observables/properties.h"
#include "platform/base/event.h"

namespace Services::Advertisements {

class IAdModule {
 public:
  virtual ~IAdModule() = default;

  // Also raised when a load is asked for a unit that is loaded already.
  Event<AdUnitHandle> Loaded;
  Event<AdUnitHandle> Watching;
  // One of these two follows each showing.
  Event<AdUnitHandle> Watched;
  Event<AdUnitHandle> Skipped;
  Framework::BoolProperty IsWatching;

  virtual AdUnitHandle LoadedAd() const = 0;
  virtual AdUnitHandle LoadingAd() const = 0;
  bool IsLoaded() const { return LoadedAd() != nullptr; }
  bool IsLoading() const { return LoadingAd() != nullptr; }
  virtual bool IsAdLoaded(AdUnitHandle ad) const = 0;

  // Drops an advert of another unit, and restarts a load under way.
  virtual void Load(AdUnitHandle ad) = 0;
  // False with nothing loaded.
  virtual bool Show() = 0;
};

// An advert counts as watched once the network says that the reward is earned.
class IRewardedAdModule : public IAdModule {
 public:
  virtual bool TryGetNetwork(std::string_view adUnitId, std::optional<std::string>& network) const = 0;
};

// An advert counts as watched only when the player follows it.
class IInterstitialModule : public IAdModule {
 public:
  Event<AdUnitHandle> Engaged;
};

}  // namespace Services::Advertisements
