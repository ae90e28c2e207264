/*
 * Stretches a window sideways while squeezing its height, and the reverse, in two full swings that
 * shrink to nothing at t = 1 as it fades in.
 */
#include "economy/shop/window_wobble.h"

#include "core/util/interpolate.h"
#include "platform/math/scalars.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas_group.h"

void WindowWobble::Show(Node window, float t) {
  constexpr float kWidestStretch = 0.1f;
  // At t = 0.125 the sine is 1 and the eased width about 0.067, so the window is 1.067 wide and
  // 0.933 high.
  const float stretch = std::sin(4 * Math::kPi * t) * Interpolate::easeOutCubic(kWidestStretch, 0.f, t);
  window->SetLocalScale({1 + stretch, 1 - stretch, 1});
  window->Get<CanvasGroup>()->alpha = Interpolate::easeOutQuint(0, 1, t);
}
