/*
 * Lifts a badge by a clock that counts in hops, and keeps its size and number in step with two
 * observable properties.
 */
#include "ui/notices/ui_notification_badge.h"

#include "core/util/interpolate.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/graphics/label.h"
#include "ui/dialogs/modal_dialog.h"

void Vantu::NotificationBadge::OnWake() {
  originalPos = Object()->AnchoredPosition3D();
  // A _delay of 2 starts the clock at -2. OnUpdate clamps that to 0, so the badge stays down for 2
  // * 0.7 = 1.4 seconds of running clock.
  animationFactor -= _delay;
}

void Vantu::NotificationBadge::OnUpdate() {
  constexpr float kHopSeconds = 0.7f;
  constexpr float kHopHeight = 24;
  // Only the clock stops under another dialog, so the badge freezes at the height it has reached
  // and goes on from there.
  if (ModalDialog::VisibleCount() == 0 || (_dialog && _dialog == ModalDialog::Top())) {
    animationFactor += Time::Delta() / kHopSeconds;
    if (animationFactor > 2) animationFactor = 0;  // From 1 to 2 it rests.
  }
  const float height = Interpolate::notificationBounce(0, kHopHeight, Math::Clamp01(animationFactor));
  Object()->SetAnchoredPosition3D(originalPos + Axis::Up * height);
}

void UINotificationBadge::OnEnable() {
  Follow(visible,
         [this](bool shown) { Tweens::Scale(Object(), shown ? 1.f : 0.f, 0.2f).With(Ease::InQuint); });
  Follow(count, [this](int number) { _counterText->text = std::to_string(number); });
}
