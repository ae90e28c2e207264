/*
 * Turns a player's timer into a button that is either blocked, with the time left, or ready to
 * collect. The controller's Tick writes the seconds and the blocked state into the button's
 * properties, and the button redraws itself from those. Presses travel the other way, from either
 * inner button through Pressed to the controller's delegate.
 */
#include "economy/gifts/ui_timed_gift_button.h"

#include "economy/timers/real_timer.h"
#include "game/run.h"
#include "platform/math/scalars.h"
#include "platform/widgets/widgets.h"
#include "player/player.h"

namespace Orvia::UI {

using Vantu::RealTimer;

void UITimedGiftButton::OnEnable() {
  for (const Ref<Button>& button : {_iconButton, _countdownButton}) {
    Listen(button, &Button::clicked, [this] { Pressed(this); });
  }
  Follow(isBlocked, [this](bool blocked) { ShowBlocked(blocked); });
  FollowChanges(remainingTimeSeconds, [this](int) { WriteCountdown(); });
}

void UITimedGiftButton::ShowBlocked(bool blocked) {
  constexpr float kFadeSeconds = 0.2f;
  _giftImage->CrossFade(blocked ? 0 : 1, kFadeSeconds);
  _giftBlockedOverlay->CrossFade(blocked ? 1 : 0, kFadeSeconds);
  _iconButton->interactable = _countdownButton->interactable = !blocked;
  // Blocking also decides which text is shown, so the label is rewritten even if the seconds have
  // not changed.
  WriteCountdown();
}

void UITimedGiftButton::WriteCountdown() {
  _countdownText->text = isBlocked
                             ? RealTimer::convertSecondsToPrettyString(remainingTimeSeconds.Value(), true)
                             : expiredText.Value();
}

void UITimedGiftController::OnEnable() {
  // Clearing first leaves this controller as the sole listener and keeps a second enabling from
  // doubling the calls.
  _button->Pressed.Clear();
  _button->Pressed += {this, [this] { pressed(this); }};
  // Fills the button at once; the repeated call first comes after a full interval.
  Tick();
  Every(_refreshEverySeconds, {this, &UITimedGiftController::Tick}, _refreshEverySeconds);
}

void UITimedGiftController::OnDisable() {
  if (_button) _button->Pressed.Clear();
  CancelAllCalls();
}

void UITimedGiftController::Tick() {
  // With an offset of 300 seconds, a timer that ends at 12:00 unblocks at 11:55.
  const EpochTimestamp unlock =
      Vantu::Game::Player().getTimerZeroTime(_realTimerId).AddSeconds(-unlockTimeOffsetSeconds);
  const std::chrono::duration<double> left = unlock.AsDateTime() - WallClock::Local();
  // Cut to whole seconds: 90.7 left gives 90, and 0.7 gives 0, which already unblocks. The seconds
  // go in before the blocked state, so the text written when that state flips uses the new time.
  _button->remainingTimeSeconds = Math::TruncateToInt(left.count());
  _button->isBlocked = _button->remainingTimeSeconds.Value() > 0;
}

}  // namespace Orvia::UI
