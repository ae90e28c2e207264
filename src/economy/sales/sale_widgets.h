// Pieces of the interface that tell of a running sale.
#pragma once

#include <string>
#include <vector>

#include "core/observables/properties.h"
#include "platform/math/curve.h"
#include "platform/tween/tween.h"
#include "ui/listening_component.h"

class Button;
class Label;
class UICountdownTimer;

// Counts down to the sale's end.
class IAPSaleBannerController final : public Component {
 public:
  Ref<UICountdownTimer> _timerUI;

 private:
  void OnUpdate() override;
};

// Its objects are active only during a sale.
class EnableSaleOnly final : public ListeningComponent {
 public:
  std::vector<Node> _gos;

 private:
  void OnEnable() override;
};

// Drops from the gold meter, and swings about its pivot.
class UIHangingSaleSign final : public ListeningComponent {
 public:
  void SetText(std::string text);

  Framework::BoolProperty isVisible;
  Event<> Pressed;

  Vec2 _onscreenOffset;
  Vec2 _offscreenOffset;
  float _maxSwayAngle = 15;
  float _swayDuration = 1;  // From one side to the other.
  Curve _swayCurve = Curve::Linear({{0, 0}, {1, 1}});
  Curve _anchorCurve = _swayCurve;
  Ref<Button> _button;
  Ref<Label> _label;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  Vec2 RestingOffset() const { return isVisible ? _onscreenOffset : _offscreenOffset; }

  Tween _move;
};
