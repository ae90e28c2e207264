/*
 * Keeps the wheel's icon in step with the service. On each update the controller copies the
 * service's state into the view's properties, whose handlers fade, wiggle or disable the icon. A
 * press asks for the wheel, or explains that it is unavailable.
 */
#include "economy/prize_wheel/prize_wheel_icon.h"

#include "economy/gifts/ui_timed_icon.h"
#include "economy/prize_wheel/prize_wheel_service.h"
#include "game/localisation/script_localization.h"
#include "messaging/hub.h"
#include "messaging/signals/economy.h"
#include "messaging/signals/interface.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/canvas_group.h"
#include "ui/animation/abstract_oscillator.h"
#include "ui/panels/sliding_hud.h"

// Starting transparent lets the first showing fade in.
void PrizeWheelIconUIView::OnWake() { _canvasGroup->alpha = 0; }

void PrizeWheelIconUIView::OnEnable() {
  constexpr float kFadeSeconds = 0.3f;
  Follow(spinning, [this](bool on) { _oscillator->SetIsActive(on); });
  Follow(interactable, [this](bool on) { _canvasGroup->interactable = on; });
  Follow(visible, [this](bool shown) {
    // Touches are switched off at once, while the fade takes 0.3 seconds.
    _canvasGroup->takesTouches = shown;
    // A fade still running would compete with the new one over the same alpha.
    Tweens::Kill(_canvasGroup);
    Tweens::Fade(_canvasGroup, shown ? 1 : 0, kFadeSeconds);
  });
}

void PrizeWheelIconController::OnEnable() {
  Framework::InjectServices(this);
  Listen(_view->TimedIcon(), &UITimedIcon::Pressed, [this] { OnPressed(); });
  if (_slidingHud) Follow(_view->visible, [this](bool visible) { _slidingHud->visible = visible; });
}

void PrizeWheelIconController::OnUpdate() {
  const bool visible = _service->IsAvailable() && CanShow;
  const bool ready = visible && _service->IsReadyToSpin();
  _view->visible = visible;
  // Readiness is not required here, so a press during the countdown can reach OnPressed and bring
  // up the notice.
  _view->interactable = visible && _service->IsAdAvailable();
  _view->spinning = ready;
  _view->TimedIcon()->remainingTimeSeconds = _service->RemainingSeconds();
  _view->TimedIcon()->showCountdown = !_service->IsPrizeAvailable();
  _badge->SetActive(ready && CanShowBadge);
}

void PrizeWheelIconController::OnPressed() {
  if (_service->IsReadyToSpin()) {
    Hub::Publish(Signals::RequestPrizeWheel{_context});
  } else {
    Hub::Publish(
        Signals::ShowNotificationPopup{ScriptLocalization::Get("ALERT_POPUP_PRIZE_WHEEL_UNAVAILABLE"), 1});
  }
}
