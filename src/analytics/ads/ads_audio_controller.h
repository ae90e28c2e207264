// Silences the game while an advert plays.
#pragma once

#include "analytics/ads/ads_service.h"
#include "core/services/injection.h"

namespace Services {
class IAudio;
}

namespace Orvia::Services::Ads {

// Has no public calls of its own: enabling and disabling the component drive it, and the modules
// do the rest.
class AdsAudioController final : public Component {
  void OnEnable() override;
  void OnDisable() override;
  void OnWatchingChanged(bool previous, bool watching);
  // Asked anew at each use, without null entries; no list is kept between enabling and disabling.
  std::vector<Ref<::Services::Advertisements::IAdModule>> AdModules() const;

  Ref<::Services::IAudio> _audioService;
  Ref<::Services::Ads::IAdsService> _adsService;
  INJECTED_SERVICES(_audioService, _adsService)
};

}  // namespace Orvia::Services::Ads
