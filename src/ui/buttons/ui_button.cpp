/*
 * Publishes on each update whether the button is held, and scales a target to match.
 */
#include "ui/buttons/ui_button.h"

#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"

void UIButton::OnUpdate() {
  // The flag is cleared before the click, so a Press made by a click handler waits for the next
  // update.
  if (std::exchange(_fakePressed, false)) Click();
  isPressed = IsHeld();
}

void UIButtonFeedback::OnEnable() {
  if (!_target) _target = Object();
  Follow(_button->isPressed, [this](bool pressed) {
    Tweens::Kill(_target);
    Tweens::Scale(_target, pressed ? _pressedScale : _defaultScale, pressed ? 0 : _lerpTime).With(_easeCurve);
  });
}
