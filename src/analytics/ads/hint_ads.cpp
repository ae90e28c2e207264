/*
 * Derives the label's visibility and the blackout's alpha from the real time since enabling,
 * afresh at each update; a watching signal brings the label early.
 */
#include "analytics/ads/hint_ads.h"

#include "messaging/hub.h"
#include "messaging/signals/online.h"
#include "platform/math/scalars.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"
#include "platform/tween/ease.h"
#include "platform/widgets/canvas_group.h"

void HintAds::OnEnable() {
  _watchingAd = false;
  _enabledAt = Time::Real();
  _loadingLabel->SetActive(false);
  Hub::Subscribe<Signals::WatchingAd>(this, [this] { _watchingAd = true; });
}

void HintAds::OnUpdate() {
  const auto waited = static_cast<float>(Time::Real() - _enabledAt);
  _loadingLabel->SetActive(_watchingAd || waited >= _showLoadingAfterSeconds);
  const float progress = Math::InverseLerp(0, _showLoadingAfterSeconds, waited);
  // With the default two seconds, one second gives progress 0.5 and the darkest alpha, 0.5; at two
  // seconds alpha is back at 0.
  _blackout->alpha = Eased(Ease::InOutQuad, Math::PingPong(progress, 0.5f));
}

void HintAds::OnDisable() {
  _loadingLabel->SetActive(false);
  Hub::UnsubscribeAll(this);
}
