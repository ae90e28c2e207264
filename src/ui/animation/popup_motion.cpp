/*
 * Turns progress into a window's scale and opacity and keeps no state, so the caller steps t and
 * has to end on 1.
 */
#include "ui/animation/popup_motion.h"

#include "platform/math/scalars.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/ease.h"
#include "platform/widgets/canvas_group.h"

namespace PopupMotion {

float Wobble(float t) {
  constexpr float kWidestStretch = 0.1f;
  constexpr float kWobbles = 2;
  // At t = 0.125 the sine is 1 and the cube about 0.67, which gives a stretch of about 0.067.
  return kWidestStretch * std::sin(kWobbles * 2 * Math::kPi * t) * std::pow(1 - t, 3.f);
}

void Arrive(Node window, float t) {
  const float wobble = Wobble(t);
  // The height loses what the width gains: 0.067 makes the window 1.067 wide and 0.933 high.
  window->SetLocalScale({1 + wobble, 1 - wobble, 1});
  if (const auto group = window->Get<CanvasGroup>()) group->alpha = Eased(Ease::OutQuint, t);
}

void Leave(Node window, float t) {
  constexpr float kLastScale = 1.05f;
  window->SetLocalScale(Math::Lerp(1.f, kLastScale, Eased(Ease::OutCubic, t)));
  if (const auto group = window->Get<CanvasGroup>()) group->alpha = 1 - Eased(Ease::OutQuint, t);
}

}  // namespace PopupMotion
