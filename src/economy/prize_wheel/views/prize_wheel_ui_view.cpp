/*
 * Keeps the wheel's rotation and its current segment in step with one angle, through a table of
 * which segment covers each pip. OnWake builds that table from the spans, before OnEnable starts
 * to follow the angle and read it.
 */
#include "economy/prize_wheel/views/prize_wheel_ui_view.h"

#include "game/scenes/scene_utilities.h"
#include "platform/math/scalars.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/widgets.h"
#include "ui/animation/abstract_oscillator.h"

void PrizeWheelPlayButtonUIView::OnEnable() {
  Listen(_spinButton, &Button::clicked, [this] { Pressed(); });
}

void PrizeWheelPlayButtonUIView::SetCanSpin(bool canSpin) {
  constexpr float kChangeSeconds = 0.5f;
  // _canSpin starts empty, so the first call passes even with false; after that only a change
  // restarts the tweens.
  if (std::exchange(_canSpin, canSpin) == canSpin) return;

  _spinButtonOscillator->SetIsActive(canSpin);
  Tweens::Kill(_image);
  Tweens::Kill(_image->Object());
  Tweens::Scale(_image->Object(), canSpin ? _maxScale : _minScale, kChangeSeconds).With(Ease::OutBack);
  Tweens::Fade(_image, canSpin ? 1 : 0, kChangeSeconds);
}

namespace PrizeWheel {

void PrizeWheelSlot::Clear() { Vantu::ScriptHelpers::destroyChildren(Object()); }

void PrizeWheelUIView::OnWake() {
  for (int segment = 0; const int span : _segmentPipSpans)
    _segmentsByPip.insert(_segmentsByPip.end(), span, segment++);
  _segmentsByPip.resize(_pips);

  _prizeSlots = Object()->GetAllInChildren<PrizeWheelSlot>();
  std::ranges::sort(_prizeSlots, {}, [](const Ref<PrizeWheelSlot>& slot) { return slot->Object()->Name(); });
}

void PrizeWheelUIView::OnEnable() {
  Follow(angle, [this](float degrees) {
    _wheelTransform->SetLocalEuler({0, 0, -degrees});
    // The remainder keeps its sign, so a pip of -1 out of 25 becomes -1 + 25 = 24 and the index
    // stays within the table.
    currentSegment = _segmentsByPip[(AngleToPip(degrees) % _pips + _pips) % _pips];
  });
}

// The half centres pip 0 on angle 0: with 25 pips of 14.4 degrees it runs from -7.2 up to 7.2,
// where pip 1 begins.
int PrizeWheelUIView::AngleToPip(float degrees) const { return Math::FloorToInt(degrees / PipSpan() + 0.5f); }

int PrizeWheelUIView::GetSegmentStartPip(int segment) const {
  const auto pip = std::ranges::find(_segmentsByPip, segment);
  return pip == _segmentsByPip.end() ? -1 : static_cast<int>(pip - _segmentsByPip.begin());
}

Maths::RangeFloat PrizeWheelUIView::CalcSegmentAngleMinMax(int segment) const {
  return {-PipToAngle(GetSegmentStartPip(segment)), -PipToAngle(_segmentPipSpans.at(segment))};
}

}  // namespace PrizeWheel
