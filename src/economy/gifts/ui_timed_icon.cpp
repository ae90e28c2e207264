/*
 * Shows an icon with an optional countdown, where either of two buttons raises the same Pressed
 * event and the icon slides to make room for the time.
 */
#include "economy/gifts/ui_timed_icon.h"

#include "economy/timers/real_timer.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/widgets.h"

void UITimedIcon::OnEnable() {
  for (const Ref<Button>& button : {_iconButton, _countdownButton}) {
    Listen(button, &Button::clicked, [this] { Pressed(this); });
    // The button is captured by value because the loop's list is gone when the callback runs
    // later.
    Follow(isInteractable, [button](bool interactable) { button->interactable = interactable; });
  }
  Follow(remainingTimeSeconds, [this](int seconds) {
    _countdownText->text = Vantu::RealTimer::convertSecondsToPrettyString(seconds, true);
  });
  Follow(showCountdown, [this](bool shown) { ShowCountdown(shown); });
}

void UITimedIcon::ShowCountdown(bool shown) {
  constexpr float kMoveSeconds = 0.35f;
  _countdownRoot->SetActive(shown);
  // A quick change of mind would otherwise leave two moves working on one icon.
  _iconYTween.Kill();
  _iconYTween = Tweens::MoveAnchored(
      _iconImage->Object(), {0, shown ? _yOffsetWithCountdown : _yOffsetWithoutCountdown}, kMoveSeconds);
}
