/*
 * Each update moves transitionFactor towards 1 or 0 as visible asks, then derives the position and
 * isOffscreen from it. With autoHide, a timer that runs while visible is true ends by calling
 * SetVisible(false).
 */
#include "ui/panels/sliding_hud.h"

#include "core/util/interpolate.h"
#include "platform/math/scalars.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"

namespace {

constexpr float kStaySeconds = 3;
constexpr float kOffscreenBelow = 0.1f;

}  // namespace

void SlidingHUD::OnWake() { Object()->SetAnchoredPosition(Vec2(visible ? visiblePosition : hiddenPosition)); }

void SlidingHUD::OnEnable() {
  // Restarts the timer also when visible is set directly, past SetVisible.
  Follow(visible, [this](bool) { _hideTimer = kStaySeconds; });
}

void SlidingHUD::SetVisible(bool show) {
  visible = show;
  _hideTimer = kStaySeconds;
}

void SlidingHUD::OnUpdate() {
  // With a transitionSpeed of 0.5, a frame of 0.02 seconds moves the factor by 0.04, so a slide
  // takes 25 such frames.
  transitionFactor = Math::MoveTowards(transitionFactor, visible ? 1 : 0, Time::Delta() / transitionSpeed);
  const float shown = Interpolate::easeOutBack(0.f, 1.f, transitionFactor);
  // Unclamped, because easeOutBack goes past 1 before it settles, and a clamp would cut off that
  // overshoot.
  Object()->SetAnchoredPosition(Vec2(Math::LerpUnclamped(hiddenPosition, visiblePosition, shown)));

  if (visible && autoHide) {
    _hideTimer -= Time::Delta();
    if (_hideTimer <= 0) SetVisible(false);
  }
  isOffscreen = transitionFactor < kOffscreenBelow;
}

Vec3 SlidingHUD::getScreenPosition(std::string_view child_name) const {
  const Node child = Object()->Find(child_name);
  return child ? child->ToWorld({child->LocalRect().Centre(), 0}) : Vec3();
}
