/*
 * Gathers the owner's flag, the advert's loaded state and the network into one shown state,
 * recomputed when a subscribed source reports. Enabling subscribes and asks for an advert;
 * disabling undoes the subscriptions and fades the button out.
 */
#include "analytics/ads/show_ad_button.h"

#include "game/game_flags.h"
#include "game/run.h"
#include "platform/device/network.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/controls/button.h"

void ShowAdButton::OnEnable() {
  Framework::InjectServices(this);
  IsVisible.Subscribe(this, &ShowAdButton::Refresh);
  IsInteractable.Subscribe(this, &ShowAdButton::CopyInteractable, true);
  Vantu::Game::IsInternetAvailable.Subscribe(this, &ShowAdButton::Refresh);
  _button->clicked += {this, &ShowAdButton::OnClicked};
  _adsService->RewardedAds()->Loaded += {this, &ShowAdButton::Refresh};

  if (GameFlags::AdsEnabled()) _adsService->RewardedAds()->Load(AdUnit);
  // An advert may be loaded already, with no further event to come, so the state is worked out
  // once here.
  Refresh();
}

void ShowAdButton::OnDisable() {
  IsVisible.Unsubscribe(this, &ShowAdButton::Refresh);
  IsInteractable.Unsubscribe(this, &ShowAdButton::CopyInteractable);
  Vantu::Game::IsInternetAvailable.Unsubscribe(this, &ShowAdButton::Refresh);
  _button->clicked -= {this, &ShowAdButton::OnClicked};
  if (_adsService) _adsService->RewardedAds()->Loaded -= {this, &ShowAdButton::Refresh};
  SetShown(false);
}

void ShowAdButton::CopyInteractable() { _button->interactable = IsInteractable.Value(); }

void ShowAdButton::Refresh() {
  SetShown(IsVisible.Value() && _adsService->RewardedAds()->IsAdLoaded(AdUnit) && Network::IsReachable());
}

void ShowAdButton::SetShown(bool shown) {
  constexpr float kFadeSeconds = 0.1f;
  _canvasGroup->takesTouches = shown;
  // Ends a fade still running, which would otherwise pull alpha the other way. Touches switch at
  // once, without waiting for the fade.
  Tweens::Kill(_canvasGroup);
  Tweens::Fade(_canvasGroup, shown ? 1 : 0, kFadeSeconds);
}
