/*
 * Runs an advert through loading, showing and closing, then loads the same unit again for the next
 * showing. The loading unit and the loaded unit are held apart, and a unit moves from one to the
 * other when the network reports success. Failures and closings go through the scheduler, so
 * Initialise must come before the first load. The shared template leaves creating the advert and
 * the order of the closing notices to the two kinds.
 */
#include "analytics/ads/ad_mob_modules.h"

#include "core/flow/scheduler.h"
#include "core/logging/channel_logger.h"
#include "game/game_flags.h"
#include "platform/services/ad_network.h"

namespace Services::Advertisements {
namespace {

const Framework::ChannelLogger logger("Ads");

}  // namespace

template <class Interface>
AdUnitHandle AdMobModule<Interface>::CheckAdWithEnvironment(AdUnitHandle ad) const {
  return GameFlags::Developer() ? _defaultAd : ad;
}

template <class Interface>
bool AdMobModule<Interface>::IsAdLoaded(AdUnitHandle ad) const {
  // Units are compared by the id that applies now, so two units with one id both count as loaded.
  return _loadedAd && _loadedAd->Equals(CheckAdWithEnvironment(ad).get()) && _ad->IsLoaded();
}

template <class Interface>
void AdMobModule<Interface>::Load(AdUnitHandle ad) {
  // Must precede the comparison below: in developer builds every unit becomes the default one, so
  // asking for another unit finds it loaded already.
  ad = CheckAdWithEnvironment(ad);
  if (!ad) throw std::invalid_argument("There is no ad unit to load.");
  logger.Info("Requesting {}: `{}` with id unit id `{}`.", Noun(), ad->Name(), ad->AdUnitId());
  if (ad->Equals(_loadedAd.get())) {
    this->Loaded(_loadedAd);
  } else {
    ReloadInternal(ad);
  }
}

template <class Interface>
void AdMobModule<Interface>::ReloadInternal(AdUnitHandle ad) {
  // Clears the last advert and its watched flag first, so that neither carries over into the new
  // showing.
  Unload();
  ++_loadsStarted;
  _loadingAd = ad;
  _ad = CreateAd(ad->AdUnitId());
  _ad->Loaded += {this, &AdMobModule::OnLoaded};
  _ad->FailedToLoad += {this, &AdMobModule::OnFailedToLoad};
  _ad->Opening += {this, &AdMobModule::OnOpening};
  _ad->Closed += {this, &AdMobModule::OnClosed};
  _ad->Load();
}

template <class Interface>
void AdMobModule<Interface>::Unload() {
  this->IsWatching = false;
  _watched = false;
  // Dropping the advert also ends its notices.
  if (!std::exchange(_ad, nullptr)) return;
  _loadingAd = nullptr;
  // The unit is taken out before the event is raised, so listeners find the module empty. They get
  // null if the load had not finished.
  Unloaded(std::exchange(_loadedAd, nullptr));
}

template <class Interface>
bool AdMobModule<Interface>::Show() {
  if (!_loadedAd) {
    logger.Error("Ad not loaded");
    return false;
  }
  _ad->Show();
  return true;
}

template <class Interface>
void AdMobModule<Interface>::OnLoaded() {
  // Moved before the event, so listeners already see the unit as loaded and no longer loading.
  _loadedAd = std::exchange(_loadingAd, nullptr);
  this->Loaded(_loadedAd);
}

template <class Interface>
void AdMobModule<Interface>::OnFailedToLoad(const std::string& message) {
  // Kept because Unload clears _loadingAd, and the retry still needs the unit.
  const AdUnitHandle ad = _loadingAd;
  logger.Error("Failed to load ad for ad unit:{} with error message `{}`", ad->AdUnitId(), message);
  Unload();
  // With a limit of 3, the first three failures each schedule a retry and the fourth stops here.
  if (_maxRetryAttempts != 0 && _retryAttempts >= _maxRetryAttempts) return;

  ++_retryAttempts;
  // A retry must not displace an advert that was asked for in the meantime, and a load started since then
  // has a retry of its own if it fails, so that failures never gather into several rounds at once.
  const auto retry = [this, ad, loadsStarted = _loadsStarted] {
    // An empty _ad is not proof enough: if load 5 fails, then load 6 starts and fails too, _ad is
    // empty again, but 5 no longer equals 6 and the older retry gives way.
    if (!_ad && loadsStarted == _loadsStarted) ReloadInternal(ad);
  };
  _scheduler->ScheduleSeconds(static_cast<float>(_retryIntervalSec), {this, retry});
}

template <class Interface>
void AdMobModule<Interface>::OnOpening() {
  this->IsWatching = true;
  this->Watching(_loadedAd);
}

template <class Interface>
void AdMobModule<Interface>::OnClosed() {
  // The reward may be reported up to a frame after the advert has closed.
  const auto close = [this] {
    // Has to come before the reload, whose Unload clears both _watched and _loadedAd. If a
    // listener starts another load here, _loadedAd is empty while that runs and the reload is left
    // out.
    EndShowing();
    if (_loadedAd) ReloadInternal(_loadedAd);
  };
  _scheduler->ScheduleFrames(1, {this, close});
}

template <class Interface>
void AdMobModule<Interface>::ReportOutcome() {
  (_watched ? this->Watched : this->Skipped)(_loadedAd);
}

// The template's bodies are in this file, so both forms are instantiated here, to match the extern
// declarations in the header.
template class AdMobModule<IRewardedAdModule>;
template class AdMobModule<IInterstitialModule>;

std::shared_ptr<FullScreenAd> AdMobRewardedAdModule::CreateAd(const std::string& unitId) {
  auto ad = AdNetwork::Get().CreateRewarded(unitId);
  ad->Loaded += {this, [this] { _retryAttempts = 0; }};
  ad->RewardEarned += {this, [this] { _watched = true; }};
  ad->FailedToShow += {this, &AdMobRewardedAdModule::OnFailedToShow};
  return ad;
}

void AdMobRewardedAdModule::EndShowing() {
  // Listeners to the outcome still see IsWatching as true here; the interstitial lowers it first.
  ReportOutcome();
  IsWatching = false;
}

// Raises neither Watched nor Skipped. If the advert never opened, the service's time limit answers
// the request.
void AdMobRewardedAdModule::OnFailedToShow(const std::string& message) {
  _retryAttempts = 0;
  logger.Error("Failed to show ad for ad unit:{} with error message `{}`",
               IsLoaded() ? LoadedAd()->AdUnitId() : "Unknown", message);
  Unload();
}

bool AdMobRewardedAdModule::TryGetNetwork(std::string_view, std::optional<std::string>& network) const {
  network.reset();  // This network does not say who served an advert.
  return false;
}

std::shared_ptr<FullScreenAd> AdMobInterstitialModule::CreateAd(const std::string& unitId) {
  auto ad = AdNetwork::Get().CreateInterstitial(unitId);
  ad->LeavingApplication += {this, &AdMobInterstitialModule::OnFollowed};
  return ad;
}

void AdMobInterstitialModule::OnFollowed() {
  // Only marks the showing; Watched itself is raised once the advert has closed, while Engaged
  // goes out at once.
  _watched = true;
  Engaged(LoadedAd());
}

void AdMobInterstitialModule::EndShowing() {
  IsWatching = false;
  ReportOutcome();
}

}  // namespace Services::Advertisements
