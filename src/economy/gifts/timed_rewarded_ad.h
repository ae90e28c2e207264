// A chest for watching an advert, offered again after a while.
#pragma once

#include <memory>
#include <string>

#include "analytics/ads/ads_service.h"
#include "core/observables/properties.h"
#include "core/services/injection.h"
#include "core/util/epoch_timestamp.h"
#include "ui/listening_component.h"

class IRemoteConfigService;
class ShowAdButton;

namespace Services {
class IScheduler;
}

class TimedRewardedAd : public ListeningComponent {
 public:
  AdUnitHandle AdUnit() const { return _adUnit; }
  const std::string& TimerId() const { return _timerId; }
  // Counts from now and saves; 0 makes the reward due at once.
  void ScheduleNextReward(int minutes);

  // Worked out again on each update, so a value set from outside does not last.
  Framework::BoolProperty IsAvailable;

  bool _debugAdGift = false;
  // The same unit is checked for a loaded advert and named in the request, so the two cannot
  // differ.
  AdUnitHandle _adUnit;
  Ref<ShowAdButton> _adButton;
  // Names the player's timer that holds the wait. Two offers with the same id would share one
  // wait, so each needs its own.
  std::string _timerId;
  // Not "basic", which would count as a free gift.
  std::string _chestTypeId;

 private:
  using Request = Services::Ads::ShowRewardAdRequest;

  void OnEnable() override;
  void OnUpdate() override;
  void ShowAd();
  void OnAdEnded(const Request::Response& response);
  void Claim();

  // Held from the press until the advert has ended; the button is disabled meanwhile.
  std::shared_ptr<Request> _pendingRequest;

  Ref<Services::Ads::IAdsService> _adsService;
  Ref<IRemoteConfigService> _remoteConfig;
  Ref<Services::IScheduler> _scheduler;
  INJECTED_SERVICES(_adsService, _remoteConfig, _scheduler)
};

// For developers.
class TimedRewardedAdController : public Component {
 public:
  // Replaces the running wait with the given moment and saves it.
  void ScheduleRewardAd(EpochTimestamp deadline);

  Ref<TimedRewardedAd> _timedRewardedAd;
};
