// One offer of redeals: a fan of little cards, their number and their price.
#pragma once

#include <vector>

#include "core/observables/properties.h"
#include "platform/math/curve.h"
#include "platform/scene/template.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "ui/listening_component.h"

class Button;
class Label;
class RadialLayoutGroup;
class UIRedealCard;
class UISheenPannerAnimator;

class UIRedealTopUpCard final : public ListeningComponent {
 public:
  void Configure(int newQuantity, int newCost);
  // Spreads the fan.
  void Present();
  void AnimatePress();
  void AnimateSheen();
  // Locks the card as it flies out; the movement itself is the dialog's work.
  void Disperse() { Interactable = false; }

  // The number on offer, which can be larger than the number of cards drawn.
  Framework::IntProperty quantity{1};
  Framework::IntProperty cost;
  Action onChosen;
  // While false, presses are ignored. Present clears it, and the dialog sets it once its lock
  // delay is over.
  bool Interactable = false;

  Ref<Button> _button;
  Ref<UIRedealCard> _frontCard;
  Template _cardTemplate;
  Ref<RadialLayoutGroup> _radialLayout;
  Ref<Label> _quantityTextBox;
  Ref<Label> _costTextBox;
  Ref<UISheenPannerAnimator> _sheenAnimator;
  int _maxCardCount = 5;
  // The opening punch takes half of this, 0.1 seconds by default.
  float _presentDurationSecs = 0.2f;
  Ease _presentEase = Ease::InOutBack;
  // Degrees between neighbours, with the fan shut and open.
  float _minSpreadRadius = 0;
  float _maxSpreadRadius = 1;
  float _fanRevealDuration = 1;
  Curve _fanRevealEase = Curve::Constant(1);
  Vec3 _punch{0.1f, 0.1f, 0};

 private:
  void OnEnable() override;
  void OnQuantityChanged(int current);
  void OnPressed();
  Tween PunchFan(float seconds);

  // Kept in step with the children of the layout; surplus cards are taken from the back.
  std::vector<Ref<UIRedealCard>> _cards;
  Tween _layoutAngleTween;
};
