// The wheel itself. Its rim is divided into pips, of which each segment covers some. At rest pip 0 is under
// the pointer, and the segments run clockwise from it.
#pragma once

#include <vector>

#include "core/observables/properties.h"
#include "core/util/ranges.h"
#include "ui/listening_component.h"

class AbstractOscillator;
class Button;
class Image;

class PrizeWheelPlayButtonUIView : public ListeningComponent {
 public:
  // May be called every frame.
  void SetCanSpin(bool canSpin);

  Event<> Pressed;

  Ref<Button> _spinButton;
  Ref<Image> _image;
  // While it can be pressed, and while it cannot.
  Vec3 _maxScale{1};
  Vec3 _minScale{2};
  Ref<AbstractOscillator> _spinButtonOscillator;

 private:
  void OnEnable() override;

  std::optional<bool> _canSpin;
};

namespace PrizeWheel {

// Where a segment's prize stands.
class PrizeWheelSlot : public Component {
 public:
  void Clear();
};

class PrizeWheelUIView : public ListeningComponent {
 public:
  // By segment, which is the order of their names.
  const std::vector<Ref<PrizeWheelSlot>>& PrizeSlots() const { return _prizeSlots; }
  Ref<PrizeWheelSlot> StarPrizeSlot() const { return _starPrizeSlot; }
  Ref<PrizeWheelPlayButtonUIView> SpinButton() const { return _spinButton; }
  void SetCanSpin(bool canSpin) { _spinButton->SetCanSpin(canSpin); }

  // Not wrapped.
  int AngleToPip(float degrees) const;
  float PipToAngle(int pip) const { return PipSpan() * (static_cast<float>(pip) - 0.5f); }
  // -1 when it covers none.
  int GetSegmentStartPip(int segment) const;
  // The angles at which that segment is under the pointer. Its length is negative.
  Maths::RangeFloat CalcSegmentAngleMinMax(int segment) const;

  // In degrees, clockwise.
  Framework::FloatProperty angle;
  // Counted the way that the wheel turns, so it mirrors the segment under the pointer.
  Framework::IntProperty currentSegment;

  Ref<PrizeWheelPlayButtonUIView> _spinButton;
  Node _wheelTransform;
  Ref<PrizeWheelSlot> _starPrizeSlot;
  // They add up to _pips.
  std::vector<int> _segmentPipSpans;
  int _pips = 25;

 private:
  void OnWake() override;
  void OnEnable() override;
  float PipSpan() const { return 360.f / static_cast<float>(_pips); }

  std::vector<int> _segmentsByPip;
  std::vector<Ref<PrizeWheelSlot>> _prizeSlots;
};

}  // namespace PrizeWheel
