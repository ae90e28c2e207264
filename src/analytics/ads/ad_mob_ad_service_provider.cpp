/*
 * Turns each request into one routine that loads the named unit, waits, shows it and answers the
 * request. Waking injects the scheduler, builds both modules and then starts the network; until
 * that has started, requests are rejected. A ShowAttempt lives through one showing and turns the
 * module's events into a single answer and the analytics that go with it.
 */
#include "analytics/ads/ad_mob_ad_service_provider.h"

#include "analytics/ads/ad_mob_modules.h"
#include "analytics/ads/ad_start_up.h"
#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "core/flow/scheduler.h"
#include "core/logging/channel_logger.h"
#include "game/run.h"
#include "messaging/hub.h"
#include "messaging/signals/online.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"

using namespace Services::Ads;
using namespace Services::Advertisements;

namespace {

const Framework::ChannelLogger logger("Ads");

// How long an advert may take to open after Show before the request is answered as skipped.
constexpr float kSecondsToStart = 2;

// Listens to a module for one showing, and answers its request once.
class ShowAttempt : public Tracked {
 public:
  ShowAttempt(std::shared_ptr<AdRequest> request, IAdModule& module, std::string_view adType)
      : _request(std::move(request)), _adType(adType) {
    // Watching only marks the start. The answer comes from Watched or Skipped, or from the routine
    // calling Skip itself.
    module.Watching += {this, &ShowAttempt::OnWatching};
    module.Watched += {this, &ShowAttempt::OnWatched};
    module.Skipped += {this, &ShowAttempt::Skip};
  }

  bool HasStarted() const { return _started; }
  bool IsAnswered() const { return _answered; }

  void Skip() {
    // The exchange lets the first answer win: a Skip after Watched finds the flag set and leaves
    // the request alone.
    if (!std::exchange(_answered, true)) _request->Resolve({.skipped = true});
  }

 private:
  const std::string& Context() const { return _request->Parameters().context; }

  void OnWatching(AdUnitHandle ad) {
    _started = true;
    Vantu::Game::Analytics()->TrackEvent(Analytics::Events::AdServed(ad->AdUnitId(), _adType, Context()));
  }

  void OnWatched() {
    if (std::exchange(_answered, true)) return;
    _request->Resolve({.watched = true});
    Vantu::Game::Analytics()->TrackEvent(Analytics::Events::WatchedAd(_adType, Context()));
  }

  std::shared_ptr<AdRequest> _request;
  std::string _adType;
  bool _started = false;
  bool _answered = false;
};

}  // namespace

template <class Module>
std::unique_ptr<Module> AdMobAdServiceProvider::MakeModule(AdUnitHandle testUnit) {
  auto module = std::make_unique<Module>(testUnit, _requestMaxRetryAttempts, _requestRetryIntervalSec);
  module->IsWatching.Subscribe(this, &AdMobAdServiceProvider::OnWatchingChanged);
  // The module needs the scheduler for its retries and its delayed close, so injection has to come
  // before this in OnWake.
  module->Initialise(_scheduler);
  return module;
}

void AdMobAdServiceProvider::OnWake() {
  Framework::InjectServices(this, Framework::Injection::Lenient);
  _rewardedAds = MakeModule<AdMobRewardedAdModule>(_testAdUnit);
  _interstitials = MakeModule<AdMobInterstitialModule>(_testInterstitialAdUnit);
  Object()->GetOrAdd<Orvia::Integrations::GoogleMobileAdsSetup>()->Initialise().Then(
      this, &AdMobAdServiceProvider::OnNetworkStarted);
}

void AdMobAdServiceProvider::OnNetworkStarted() {
  Initialised = true;
  logger.Info("Ad service initialised.");
}

void AdMobAdServiceProvider::OnWatchingChanged(bool, bool watching) {
  if (watching) Hub::Publish(Signals::WatchingAd{});
}

void AdMobAdServiceProvider::ShowRewardAd(std::shared_ptr<ShowRewardAdRequest> request) {
  StartRoutine(Show(std::move(request), RewardedAds(), AdTypes::RewardedAd));
}

void AdMobAdServiceProvider::ShowInterstitialAd(std::shared_ptr<ShowInterstitialAdRequest> request) {
  StartRoutine(Show(std::move(request), Interstitials(), AdTypes::Interstitial));
}

// The request is taken by value because the routine outlives its caller. The type is only a view,
// so it must name text that lasts, as the AdTypes constants do.
Routine AdMobAdServiceProvider::Show(std::shared_ptr<AdRequest> request, Ref<IAdModule> module,
                                     std::string_view adType) {
  if (IsAvailable()) {
    module->Load(request->Parameters().adUnit);
    // Passes at once if the unit was loaded already, since nothing is then loading.
    co_await While([&] { return module->IsLoading(); });
  }
  // Also catches a failed load: the module has then dropped both its loading and its loaded unit,
  // so the wait above ends with nothing to show.
  if (!IsAvailable() || !module->IsLoaded()) {
    request->Reject();
    co_return;
  }

  // Made before Show, so that an event raised during that call is not missed.
  ShowAttempt attempt(request, *module, adType);
  module->Show();
  // Limits the opening, not the viewing. Shown at 10.0 s, an advert not open by 12.0 s is given
  // up; one that opens at 11.5 s is waited for until it is answered.
  const double latestStart = Time::PreciseNow() + kSecondsToStart;
  co_await Until(
      [&] { return attempt.IsAnswered() || (!attempt.HasStarted() && Time::PreciseNow() >= latestStart); });
  attempt.Skip();
}
