// Bringing the advertising network up, and having adverts ready before a screen asks for one.
#pragma once

#include "analytics/ads/ads_service.h"
#include "core/async/promise.h"
#include "core/services/injection.h"

class IRemoteConfigService;

namespace Orvia::Integrations {

class GoogleMobileAdsSetup final : public Component {
 public:
  // Once a run. Resolves when the network has started, which waits for a connection however long it takes.
  Framework::Async::IPromise<> Initialise();

 private:
  Routine StartWhenOnline(Framework::Async::Promise<> started);

  bool _begun = false;
};

}  // namespace Orvia::Integrations

namespace Services::Advertisements {

// Loads again after each remote update, which may have changed a unit's id.
class AdMobPrewarmer final : public Component {
 public:
  AdUnitHandle defaultInterstitial;
  AdUnitHandle defaultRewarded;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { Prewarm(); }
  void Prewarm();

  Ref<Ads::IAdsService> _adsService;
  Ref<IRemoteConfigService> _remoteConfig;
  INJECTED_SERVICES(_adsService, _remoteConfig)
};

}  // namespace Services::Advertisements
