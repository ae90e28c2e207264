/*
 * Derives the scale from the time property alone, so the play routine or a screen can drive the
 * wobble just by writing seconds to it.
 */
#include "ui/animation/ui_wobble.h"

#include <cmath>

#include "platform/math/scalars.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/controls/button.h"

void UIWobble::OnEnable() {
  Follow(time, [this](float seconds) { Refresh(seconds); });
}

void UIWobble::Refresh(float seconds) {
  constexpr float kNoTime = 0.001f;
  // Dividing by a duration near 0 would throw the curves far out of range, so progress stays at 0.
  const float progress = std::abs(_duration) < kNoTime ? 0 : seconds / _duration;
  const float squash =
      _amplitude * std::sin(_frequency * 2 * Math::kPi * seconds) * _falloff.Evaluate(progress);
  const float scale = _scale.Evaluate(progress);
  RectTransform()->SetLocalScale({scale + squash, scale - squash, scale + 1});
}

void UIWobble::PlayOnce() {
  CancelPlayRoutine();
  _playRoutine = StartRoutine(Wobble());
}

Routine UIWobble::Wobble() {
  // t is a fraction and the property holds seconds: halfway through a duration of 2 it is set to
  // 1.
  co_await Over(_duration, [this](float t) { time = t * _duration; });
}

void UIWobbleButton::OnEnable() {
  Listen(_button, &Button::clicked, [this] {
    if (_button->interactable) _wobble->PlayOnce();
  });
}
