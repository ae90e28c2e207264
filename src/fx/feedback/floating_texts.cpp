/*
 * Plays each motion as a routine of timed steps, in which position, scale or alpha follows t from
 * 0 to 1. A text that moves has its start position read first and offsets added to it, so it stays
 * where its spawner put it. The object is destroyed as the last step, so nothing may hold on to it
 * past that.
 */
#include "fx/feedback/floating_texts.h"

#include "core/util/interpolate.h"
#include "fx/rendering/face_camera.h"
#include "platform/math/scalars.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas_group.h"

namespace Vantu {
namespace {

// Climbs from 0 to 1 at the halfway point and is back at 0 when t reaches 1, so a hop ends where
// it began.
float Arc(float t) { return std::sin(t * Math::kPi); }

// Fades the text while scaling it, then destroys it, so a caller must await this last.
Routine Pop(Node text, float fromScale, float toScale) {
  constexpr float kSeconds = 0.15f;
  const Ref<CanvasGroup> group = text->GetOrAdd<CanvasGroup>();
  co_await Over(kSeconds, [=](float t) {
    group->alpha = Interpolate::easeInCubic(1, 0, t);
    text->SetLocalScale(Interpolate::easeInCubic(fromScale, toScale, t));
  });
  Destroy(text);
}

}  // namespace

Routine DamageText::Play() {
  constexpr float kHopSeconds = 0.45f;
  constexpr float kHopHeight = 35;
  constexpr float kRestSeconds = 0.25f;

  const Node text = Object();
  const Vec3 start = text->LocalPosition();
  text->SetLocalScale(startScale);
  co_await Over(kHopSeconds,
                [=](float t) { text->SetLocalPosition(start + Axis::Up * Arc(t) * kHopHeight); });
  co_await Seconds(kRestSeconds);
  co_await Pop(text, startScale, endScale);
}

Routine ComboText::Play() {
  constexpr float kWaitSeconds = 0.3f;
  constexpr float kGrowSeconds = 0.25f;
  constexpr float kHoldSeconds = 0.35f;

  Object()->SetLocalScale(startScale);
  co_await Seconds(kWaitSeconds);
  co_await Over(kGrowSeconds, [this](float t) {
    // easeOutBack goes a little past midScale before it settles there.
    Object()->SetLocalScale(Interpolate::easeOutBack(startScale, midScale, t));
  });
  co_await Seconds(kHoldSeconds);
  co_await Pop(Object(), midScale, endScale);
}

Routine PlayerDamageNumber::Play() {
  constexpr float kShakeSeconds = 0.5f;
  constexpr float kSwings = 6;
  constexpr float kShakeWidth = 16;
  constexpr float kHoldSeconds = 0.35f;
  constexpr float kFadeSeconds = 0.25f;

  const Node text = Object();
  const Vec3 start = text->AnchoredPosition3D();
  const Ref<CanvasGroup> group = text->GetOrAdd<CanvasGroup>();
  co_await Over(kShakeSeconds, [=](float t) {
    // The sine passes through 12 half-waves, which makes six full swings, and 1 - t damps them.
    // The first peak, at t = 1/24, is about 15.3 units to the right; at t = 1 the text is back at
    // its start.
    text->SetAnchoredPosition3D(start + Axis::Right * Arc(t * 2 * kSwings) * kShakeWidth * (1 - t));
  });
  co_await Seconds(kHoldSeconds);
  co_await Over(kFadeSeconds, [=](float t) { group->alpha = Interpolate::easeInCubic(1, 0, t); });
  Destroy(text);
}

void AnimCreatureExclamation::OnUpdate() { TurnToCamera(Object()); }

Routine AnimCreatureExclamation::Play() {
  constexpr float kJumpSeconds = 0.25f;
  constexpr float kJumpHeight = 0.75f;
  constexpr float kHoldSeconds = 0.25f;
  constexpr float kShrinkSeconds = 0.3f;

  const Node mark = Object();
  const Vec3 start = mark->LocalPosition();
  const Vec3 scale = mark->LocalScale();
  co_await Over(kJumpSeconds, [=](float t) {
    // A factor on the mark's own size, so one set up at scale 2 grows to 2 and not to 1.
    mark->SetLocalScale(scale * Interpolate::easeOutBack(0.f, 1.f, t));
    mark->SetLocalPosition(start + Axis::Up * Arc(t) * kJumpHeight);
  });
  co_await Seconds(kHoldSeconds);
  co_await Over(kShrinkSeconds,
                [=](float t) { mark->SetLocalScale(scale * Interpolate::easeInBack(1.f, 0.f, t)); });
  Destroy(mark);
}

}  // namespace Vantu
