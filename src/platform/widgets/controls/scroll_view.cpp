/*
 * Slides the content by an offset that is measured from its actual position each time. While a
 * finger holds it, OnDrag places the content and OnLateUpdate measures its speed; after release,
 * Coast spends that speed and springs back from beyond the ends. ScrollTo and the wheel stay
 * within the range and stop all momentum.
 */
#include "platform/widgets/controls/scroll_view.h"

#include "platform/math/scalars.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"
#include "platform/widgets/graphics/graphic.h"
#include "platform/widgets/mask.h"

namespace {

// Rates are the exponents of decay, per second.
constexpr float kFrictionRate = 3;
constexpr float kSpringRate = 14;
constexpr float kBrakingRate = 30;
constexpr float kSpeedFollowingRate = 20;
constexpr float kStandstill = 4;  // Units a second.
constexpr float kLongestStretch = 160;
constexpr float kWheelStep = 70;

// Exponential, so the result does not depend on how time is cut into frames: at rate 3, 100 falls
// to about 5 in a second.
float Decayed(float value, float rate, float seconds) { return value * std::exp(-rate * seconds); }

}  // namespace

Node ScrollView::Content() {
  // Built on the first call, so a builder can fill the content before this wakes.
  if (_content) return _content;
  const Node viewport = Object()->AddChild("Viewport");
  viewport->Stretch();
  viewport->Add<HitBox>();
  viewport->Add<Mask>();
  _content = viewport->AddChild("Content");
  _content->SetAnchors(Anchor::TopLeft, Anchor::TopRight);
  _content->SetPivot(Anchor::Top);
  return _content;
}

float ScrollView::Offset() {
  const Node content = Content();
  // The content's top edge less the viewport's, both in the viewport's space: 250 against 200 is
  // an offset of 50.
  return content->LocalPosition().y + content->LocalRect().max.y - content->Parent()->LocalRect().max.y;
}

float ScrollView::Range() { return std::max(Content()->Size().y - Content()->Parent()->Size().y, 0.0f); }

// Signed: with a range of 210, -20 gives -20, 230 gives 20, and anything between the ends gives 0.
float ScrollView::Overshoot(float offset) { return offset - Math::Clamp(offset, 0, Range()); }

void ScrollView::MoveTo(float offset) {
  Content()->SetAnchoredPosition(Content()->AnchoredPosition() + Vec2(0, offset - Offset()));
}

void ScrollView::ScrollTo(float offset) {
  MoveTo(offset - Overshoot(offset));
  _speed = 0;
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::RealDelta();
  if (seconds <= 0) return;
  if (_grip) {
    const float speed = (Offset() - _lastOffset) / seconds;
    // Eases towards the measured speed, about 28% of the way in a sixtieth of a second, so one
    // uneven frame does not decide the throw and a finger that rests before lifting loses speed.
    _speed = speed + Decayed(_speed - speed, kSpeedFollowingRate, seconds);
    _lastOffset = Offset();
  } else {
    Coast(seconds);
  }
}

void ScrollView::Coast(float seconds) {
  constexpr float kAtTheEnd = 0.1f;
  const float offset = Offset() + _speed * seconds;
  const float overshoot = Overshoot(offset);
  if (_speed == 0 && overshoot == 0) return;

  _speed = Decayed(_speed, overshoot == 0 ? kFrictionRate : kBrakingRate, seconds);
  if (std::abs(_speed) < kStandstill) _speed = 0;
  // Decay alone would never reach the end, so the last tenth of a unit is dropped.
  const float remaining = std::abs(overshoot) < kAtTheEnd ? 0 : Decayed(overshoot, kSpringRate, seconds);
  MoveTo(offset - overshoot + remaining);
}

void ScrollView::OnDisable() {
  _grip.reset();
  _speed = 0;
}

std::optional<float> ScrollView::HeightOf(const PointerEvent& event) {
  const auto point = Pointer::ScreenToLocal(Content()->Parent(), event.position);
  return point ? std::optional(point->y) : std::nullopt;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  // Measured from where the finger was before this movement, so that the next OnDrag includes it.
  const auto height = HeightOf({.position = event.position - event.delta});
  if (_grip || !height) return;
  // Held at offset 50 by a finger at y = -100, this is 150; moving the finger to -70 then asks for
  // 80.
  _grip = {event.finger, Offset() - *height};
  _lastOffset = Offset();
  _speed = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const auto height = HeightOf(event);
  if (!_grip || _grip->finger != event.finger || !height) return;
  const float wanted = _grip->offsetAtZero + *height;
  const float overshoot = Overshoot(wanted);
  // Starts at half the finger's movement and nears 160 without reaching it: 160 too far shows as
  // 53, 320 as 80.
  const float stretch = overshoot * kLongestStretch / (std::abs(overshoot) + 2 * kLongestStretch);
  MoveTo(wanted - overshoot + stretch);
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
  if (_grip && _grip->finger == event.finger) _grip.reset();
}

void ScrollView::OnWheel(float notches) { ScrollTo(Offset() - notches * kWheelStep); }
