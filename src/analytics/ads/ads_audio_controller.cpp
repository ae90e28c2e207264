/*
 * Follows the IsWatching property of both ad modules and holds an audio blocker while it is true.
 * Enabling injects the services before it subscribes, and disabling unsubscribes from the modules
 * that the service returns then.
 */
#include "analytics/ads/ads_audio_controller.h"

#include "audio/audio_service.h"

namespace Orvia::Services::Ads {

std::vector<Ref<::Services::Advertisements::IAdModule>> AdsAudioController::AdModules() const {
  // With no ads service the list is empty, so both loops do nothing.
  if (!_adsService) return {};
  std::vector<Ref<::Services::Advertisements::IAdModule>> modules{_adsService->RewardedAds(),
                                                                  _adsService->Interstitials()};
  // A provider has no modules until it has made them, and the loops dereference each entry.
  std::erase(modules, nullptr);
  return modules;
}

void AdsAudioController::OnEnable() {
  Framework::InjectServices(this);
  for (const auto& module : AdModules())
    module->IsWatching.Subscribe(this, &AdsAudioController::OnWatchingChanged, true);
}

void AdsAudioController::OnDisable() {
  for (const auto& module : AdModules())
    module->IsWatching.Unsubscribe(this, &AdsAudioController::OnWatchingChanged);
}

void AdsAudioController::OnWatchingChanged(bool, bool watching) {
  if (watching) {
    // The controller itself is the key, so the removal below matches this blocker.
    _audioService->AudioBlockers().AddBlocker(this);
  } else {
    _audioService->AudioBlockers().RemoveBlocker(this);
  }
}

}  // namespace Orvia::Services::Ads
