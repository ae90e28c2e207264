/*
 * Shows one message at a time: the controller passes each request to the screen, whose routine
 * brings the popup in, waits for _hideTime and takes it out. _isPresenting holds from Show until
 * the stay ends or Hide is called, and lets Show recognise a repeat. As the wait reads a stored
 * time, a repeat can move the end without restarting the routine.
 */
#include "ui/notices/ui_notification_popup.h"

#include <cmath>

#include "messaging/hub.h"
#include "messaging/signals/interface.h"
#include "platform/math/scalars.h"
#include "platform/random/random.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/text/letters.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/graphics/label.h"

void UINotificationPopupScreen::OnWake() { Object()->SetActive(false); }

void UINotificationPopupScreen::Show(std::string message, float stayDuration) {
  // Set before the early return, so a repeat counts its stay from now: at second 10, a stay of 2
  // ends at 12. A negative stay takes the default too.
  _hideTime = Time::Now() + (stayDuration > 0 ? stayDuration : _defaultStayDuration);
  if (_isPresenting && Letters::EqualIgnoringCase(message, _message)) return;

  // Without this, a former AppearAndStay still running would go on posing the popup alongside the
  // new one.
  _showRoutine.Stop();
  _message = std::move(message);
  _isPresenting = true;
  _text->text = _message;
  Object()->SetActive(true);
  _showRoutine = StartRoutine(AppearAndStay());
}

void UINotificationPopupScreen::Hide() {
  // The exchange makes a second Hide, or one after the stay has ended, do nothing.
  if (std::exchange(_isPresenting, false)) StartRoutine(Disappear());
}

Routine UINotificationPopupScreen::AppearAndStay() {
  popupRT->SetActive(true);
  // The move is over half way through the shake and the fade, which stop there.
  for (float progress = 0; progress < 0.5f; co_await NextFrame()) {
    // At 2 per second the loop lasts about a quarter of a second. At progress 0.25 the offset
    // curve is read at 0.5 and the opacity is 1 - 0.75^5, about 0.76.
    progress = Math::Clamp01(progress + 2 * Time::Delta());
    const float left = 1 - progress;
    const float shake = std::sin(4 * Math::kPi * progress) * std::pow(left, 3.f) * _shakeIntensity;
    Pose(_showOffsetCurve.Evaluate(2 * progress));
    // Pose has just set the scale outright, so the random offsets don't add up from frame to
    // frame.
    popupRT->SetLocalScale(popupRT->LocalScale() + Random::Cosmetic().InsideUnitSphere() * shake);
    SetOpacity(1 - std::pow(left, 5.f));
  }
  // Takes off the last frame's shake and settles the popup exactly in place.
  Pose(1);

  co_await Until([this] { return Time::Now() >= _hideTime; });
  // Cleared before the way out, so the same message asked for during it counts as new and pops in
  // again.
  _isPresenting = false;
  _message.clear();
  co_await Disappear();
}

// The first step is a frame's worth of the way out, so the popup never falls back to full opacity as it
// starts to leave; it is put away on the frame after it has faded.
Routine UINotificationPopupScreen::Disappear() {
  constexpr float kSeconds = 0.35f;
  constexpr float kSwell = 0.05f;
  for (float gone = 0; gone < 1; co_await NextFrame()) {
    gone = Math::Clamp01(gone + Time::Delta() / kSeconds);
    // Half way, at gone 0.5, the scale is 1 + 0.05 * 0.875, about 1.044, while the opacity is
    // already down to 0.03.
    popupRT->SetLocalScale(1 + kSwell * (1 - std::pow(1 - gone, 3.f)));
    popupRT->SetAnchoredPosition(
        {0, Math::Lerp(_showYOffset, _hideYOffset, _showOffsetCurve.Evaluate(gone))});
    SetOpacity(std::pow(1 - gone, 5.f));
  }
  _isPresenting = false;
  popupRT->SetActive(false);
  Object()->SetActive(false);
}

void UINotificationPopupScreen::Pose(float shown) {
  popupRT->SetAnchoredPosition({0, Math::Lerp(_hideYOffset, _showYOffset, shown)});
  popupRT->SetLocalScale(Math::Lerp(_hideScale, Vec3(1), shown));
  _shadowRect->SetLocalScale({1, Math::Lerp(_shadowHideYOffset, _shadowShowYOffset, shown), 1});
  _shadowGraphics->SetAlpha(Math::Lerp(0.f, _shadowShowOpacity, shown));
}

void UINotificationPopupScreen::SetOpacity(float opacity) {
  if (_canvasGroup) _canvasGroup->alpha = opacity;
}

void UINotificationPopupController::OnEnable() {
  Hub::Subscribe(this, &UINotificationPopupController::OnRequest);
}

void UINotificationPopupController::OnDisable() { Hub::UnsubscribeAll(this); }

void UINotificationPopupController::OnRequest(const Signals::ShowNotificationPopup& request) {
  _screen->Show(request.message, request.stayDurationSec);
}
