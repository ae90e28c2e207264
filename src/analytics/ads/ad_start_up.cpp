/*
 * Starts the network once a connection is seen, and separately keeps default adverts loaded. The
 * promise given out by Initialise is resolved from the network's callback, while the prewarmer
 * loads on start and on each notice from the remote configuration.
 */
#include "analytics/ads/ad_start_up.h"

#include "game/run.h"
#include "online/remote_config/remote_config_service.h"
#include "platform/routines/waits.h"
#include "platform/services/ad_network.h"

namespace Orvia::Integrations {

Framework::Async::IPromise<> GoogleMobileAdsSetup::Initialise() {
  // The flag is set by the check itself, so a second call throws even while the first still waits
  // for a connection.
  if (std::exchange(_begun, true))
    throw std::logic_error("GoogleMobileAdsSetup is being initialised more than once.");
  Framework::Async::Promise<> started;
  StartRoutine(StartWhenOnline(started));
  return started;
}

Routine GoogleMobileAdsSetup::StartWhenOnline(Framework::Async::Promise<> started) {
  co_await Until([] { return Vantu::Game::IsInternetAvailable.Value(); });
  AdNetwork::Get().Initialise([started] { started.Resolve(); });
}

}  // namespace Orvia::Integrations

namespace Services::Advertisements {

void AdMobPrewarmer::OnEnable() {
  Framework::InjectServices(this);
  _remoteConfig->Subscribe({this, &AdMobPrewarmer::Prewarm});
}

void AdMobPrewarmer::OnDisable() {
  // Injection happens in OnEnable, so the service is checked before it is used.
  if (_remoteConfig) _remoteConfig->Unsubscribe({this, &AdMobPrewarmer::Prewarm});
}

void AdMobPrewarmer::Prewarm() {
  // A unit left unset is passed over, as Load throws when it has none.
  if (defaultInterstitial) _adsService->Interstitials()->Load(defaultInterstitial);
  if (defaultRewarded) _adsService->RewardedAds()->Load(defaultRewarded);
}

}  // namespace Services::Advertisements
