/*
 * Poses a window from t alone and keeps no state, so a caller can hold or jump to any moment.
 */
#include "screens/popups/popup_motion.h"

#include "platform/math/scalars.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/ease.h"
#include "platform/widgets/canvas_group.h"

namespace PopupMotion {

void Arrive(Node window, float t) {
  // Two full swings that die away: at t = 0.125 the window is about 1.067 wide and 0.933 high, and
  // at 1 exactly its own size.
  const float wobble = 0.1f * std::sin(4 * Math::kPi * t) * std::pow(1 - t, 3.f);
  window->SetLocalScale({1 + wobble, 1 - wobble, 1});
  if (const auto group = window->Get<CanvasGroup>()) group->alpha = Eased(Ease::OutQuint, t);
}

void Leave(Node window, float t) {
  window->SetLocalScale(Math::Lerp(1.f, 1.05f, Eased(Ease::OutCubic, t)));
  if (const auto group = window->Get<CanvasGroup>()) group->alpha = 1 - Eased(Ease::OutQuint, t);
}

}  // namespace PopupMotion
