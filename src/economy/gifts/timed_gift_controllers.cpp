/*
 * Polls the free gift service and copies its count and countdown into the icon and the panel, so
 * the views hold no gift logic. A press on the icon becomes a PlayerTryClaimGift signal, which the
 * service answers, and the panel's controller refreshes on that signal too. The loading hint asks
 * the same service whenever its probabilities are refreshed.
 */
#include "economy/gifts/timed_gift_controllers.h"

#include "economy/gifts/free_gift_service.h"
#include "economy/gifts/ui_timed_gift_icon.h"
#include "economy/timers/real_timer.h"
#include "messaging/hub.h"
#include "messaging/signals/economy.h"
#include "messaging/signals/map.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/widgets.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/notices/ui_notification_badge.h"

namespace {

using Orvia::Services::FreeGiftService;

// Dereferenced unchecked, so the service must be registered before any of these components is
// enabled.
const FreeGiftService& Gifts() { return *Framework::Service::Get<FreeGiftService>(); }

}  // namespace

void TimedGiftIconController::SetVisible(bool visible) {
  _ui->Object()->SetActive(visible && Gifts().IsAvailable());
}

void TimedGiftIconController::OnEnable() {
  constexpr float kRefreshSeconds = 0.5f;
  constexpr float kFirstReminderSeconds = 5;

  SetVisible(true);
  _ui->Pressed += {this, &TimedGiftIconController::OnPressed};
  // Before gifts have begun the icon is switched off, so there is nothing to refresh or remind of.
  if (Gifts().IsAvailable()) {
    Every(kRefreshSeconds, {this, &TimedGiftIconController::Refresh});
    // The first reminder comes after five seconds, later ones at the set interval.
    Every(_freeGiftReminderInSeconds, {this, &TimedGiftIconController::Remind}, kFirstReminderSeconds);
  }
  Hub::Subscribe<Signals::PlayerMapEnter>(this, &TimedGiftIconController::OnMapEnter);
}

void TimedGiftIconController::OnDisable() {
  // The icon may be gone before its controller. Clearing drops all handlers of the event, not just
  // this one.
  if (_ui) _ui->Pressed.Clear();
  CancelAllCalls();
  Hub::UnsubscribeAll(this);
}

void TimedGiftIconController::OnPressed() {
  Hub::Publish(Signals::PlayerTryClaimGift{});
  // Saves waiting up to half a second for the next regular refresh.
  Refresh();
}

void TimedGiftIconController::OnMapEnter() {
  if (Gifts().IsClaimPermitted()) _ui->Wobble();
}

void TimedGiftIconController::Refresh() {
  const int count = Gifts().AvailableGifts();
  _ui->availableCount = count;
  _ui->remainingTimeSeconds = Gifts().CalcSecondsUntilNextGift();
  // A full bank has no next gift, and its countdown of -1 is not meant to be seen.
  _ui->showCounter = count < FreeGiftService::maxFreeGifts;
  _ui->Badge()->count = count;
  // An open dialog holds the badge back; the plain counter then takes its place, even when gifts
  // are waiting.
  const bool badged = count > 0 && ModalDialog::VisibleCount() == 0;
  _ui->Badge()->visible = badged;
  // The badge hops to remind, so the plain counter beneath it is put away rather than left to peep out.
  _ui->_availableCounter->Object()->SetActive(!badged);
}

// Passing the answer on also stops the bounce once no gift is left.
void TimedGiftIconController::Remind() { _ui->Badge()->EnableBounce(Gifts().IsClaimPermitted()); }

void TimedGiftPanelController::OnEnable() {
  Every(_refreshEverySeconds, {this, &TimedGiftPanelController::Refresh});
  Hub::Subscribe<Signals::PlayerTryClaimGift>(this, &TimedGiftPanelController::Refresh);
}

void TimedGiftPanelController::OnDisable() {
  CancelAllCalls();
  Hub::UnsubscribeAll(this);
}

void TimedGiftPanelController::Refresh() {
  _panel->availableGiftCount = Gifts().AvailableGifts();
  _panel->SetCountdownText(
      Vantu::RealTimer::convertSecondsToPrettyString(Gifts().CalcSecondsUntilNextGift(), true));
}

void FreeGiftLoadingHint::RefreshProbabilities() {
  // The base class runs first, so the probability set below has the last word.
  UILoadingHint::RefreshProbabilities();
  SetProbability(Gifts().IsClaimPermitted() ? _probabilityWhenAvailable : _probabilityWhenUnavailable);
}
