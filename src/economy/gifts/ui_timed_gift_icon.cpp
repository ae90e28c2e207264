/*
 * Draws the saved gifts from properties that controllers set. The single icon picks its sprite,
 * tint and number by the count and passes time and interactivity on to its inner timed icon. The
 * panel lights one icon per gift and turns a press on any of them into a claim signal, leaving it
 * to the receiver to grant or refuse it.
 */
#include "economy/gifts/ui_timed_gift_icon.h"

#include "economy/gifts/ui_timed_icon.h"
#include "messaging/hub.h"
#include "messaging/signals/economy.h"
#include "platform/math/scalars.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/widgets.h"
#include "ui/animation/ui_wobble.h"

void UITimedGiftIcon::OnEnable() {
  Follow(availableCount, [this](int count) { ShowCount(count); });
  Follow(isVisible, [this](bool visible) {
    // Hides by transparency and so must refuse touches as well, or an unseen icon could still be
    // pressed.
    _canvasGroup->alpha = visible ? 1 : 0;
    _canvasGroup->takesTouches = visible;
  });
  Follow(remainingTimeSeconds, [this](int seconds) { _timerUI->remainingTimeSeconds = seconds; });
  Follow(isInteractable, [this](bool interactable) { _timerUI->isInteractable = interactable; });
  Follow(showCounter, [this](bool shown) { _timerUI->showCountdown = shown; });
  Listen(_timerUI, &UITimedIcon::Pressed, [this] {
    Pressed(this);
    Wobble();
  });
}

void UITimedGiftIcon::ShowCount(int count) {
  // With three sprites a count of 5 shows as 2, in the text too. There must be at least one
  // sprite, and a tint for each, as at() throws beyond the end.
  const int shown = Math::Clamp(count, 0, static_cast<int>(_sprites.size()) - 1);
  _timedIcon->sprite = _sprites.at(shown);
  _availableCounter->color = _tints.at(shown);
  _availableCounter->text = std::to_string(shown);
  if (shown > 0) Wobble();
}

void UITimedGiftIcon::Wobble() {
  if (_iconWobble->IsLive()) _iconWobble->PlayOnce();
}

void UITimedGiftPanel::OnEnable() {
  Follow(availableGiftCount, [this](int count) {
    // With two icons and one gift, index 0 is enabled and index 1 is not.
    for (int index = 0; const auto& element : _elements) element->isInteractable = index++ < count;
  });
}

void UITimedGiftPanel::OnStart() {
  for (const auto& element : _elements) {
    element->Pressed.Clear();
    element->Pressed += {this, &UITimedGiftPanel::Claim};
  }
  Hide();
}

void UITimedGiftPanel::Claim() {
  // Raised before the claim is tried, so it reports the press and not a gift received.
  Claimed(this);
  Hub::Publish(Signals::PlayerTryClaimGift{});
}

void UITimedGiftPanel::SetCountdownText(std::string text) { _countdownText->text = std::move(text); }

void UITimedGiftPanel::Show() { SetShown(true); }

void UITimedGiftPanel::Hide() { SetShown(false); }

void UITimedGiftPanel::SetShown(bool shown) {
  constexpr float kFadeSeconds = 0.2f;
  // Input switches at once, while the fade only follows; a panel that is fading out takes no more
  // presses.
  _canvasGroup->interactable = _canvasGroup->takesTouches = shown;
  // Ends a fade still under way, which would otherwise pull against the new one.
  Tweens::Kill(_canvasGroup);
  Tweens::Fade(_canvasGroup, shown ? 1 : 0, kFadeSeconds);
}
