/*
 * Keeps the sale widgets in step with the sale. The banner copies the player's sale timer at each
 * update, the switched objects follow the sales service's running flag, and the sign moves between
 * its two resting places while its sway is worked out from the clock.
 */
#include "economy/sales/sale_widgets.h"

#include "core/util/interpolate.h"
#include "economy/sales/sales_service.h"
#include "game/run.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"
#include "ui/buttons/ui_countdown_timer.h"

using namespace Services::Sales;

void IAPSaleBannerController::OnUpdate() {
  _timerUI->remainingTimeSeconds =
      static_cast<int>(Vantu::Game::Player().getTimerSecondsRemaining(SalesService::timerId));
}

void EnableSaleOnly::OnEnable() {
  Follow(Framework::Service::Get<ISalesService>()->IsRunningSale(), [this](bool running) {
    for (const Node object : _gos) object->SetActive(running);
  });
}

void UIHangingSaleSign::SetText(std::string text) { _label->text = std::move(text); }

void UIHangingSaleSign::OnEnable() {
  constexpr float kDropSeconds = 0.5f;
  // Set without a tween, so that a sign enabled again starts where isVisible puts it and not where
  // an interrupted move left it.
  Object()->SetAnchoredPosition(RestingOffset());
  Listen(_button, &Button::clicked, [this] { Pressed(); });
  Follow(isVisible, [this](bool) {
    // The earlier move is stopped first, or two tweens would both write the position.
    _move.Kill();
    _move = Tweens::MoveAnchored(Object(), RestingOffset(), kDropSeconds).With(_anchorCurve);
  });
}

void UIHangingSaleSign::OnUpdate() {
  if (!isVisible) return;
  // PingPong climbs to the duration and back, so the quotient stays within 0 to 1: with a duration
  // of 1, time 1.25 gives 0.75. The duration must not be 0.
  const float swing = _swayCurve.Evaluate(Math::PingPong(Time::Now(), _swayDuration) / _swayDuration);
  Object()->SetLocalEuler({0, 0, Interpolate::clerp(-_maxSwayAngle, _maxSwayAngle, swing)});
}
