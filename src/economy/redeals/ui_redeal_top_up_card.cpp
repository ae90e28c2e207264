/*
 * Draws one offer and reports when it is chosen. Configure sets two observed properties, and their
 * followers rebuild the fan and write the texts. Present then opens the fan with the card still
 * locked; whoever shows the card must set Interactable before a press counts. A press runs
 * onChosen first and the animation after it.
 */
#include "economy/redeals/ui_redeal_top_up_card.h"

#include "board/widgets/ui_redeal_card.h"
#include "core/extensions/text.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/label.h"
#include "ui/animation/ui_sheen.h"
#include "ui/layout/circular_layout_groups.h"

void UIRedealTopUpCard::OnEnable() {
  // Collects the cards already under the layout, so that OnQuantityChanged adds or removes just
  // the difference. It must come before the properties are followed.
  _cards = _radialLayout->Object()->GetAllInChildren<UIRedealCard>();
  Follow(quantity, [this](int current) { OnQuantityChanged(current); });
  Follow(cost, [this](int gold) { _costTextBox->text = Extensions::FormatCoins(gold); });
  Listen(_button, &Button::clicked, [this] { OnPressed(); });
}

void UIRedealTopUpCard::Configure(int newQuantity, int newCost) {
  quantity = newQuantity;
  cost = newCost;
}

void UIRedealTopUpCard::OnQuantityChanged(int current) {
  // The fan is capped but the number is not: with a maximum of 5, an offer of 8 shows five cards
  // and the text 8.
  const int count = Math::Clamp(current, 0, _maxCardCount);
  while (std::ssize(_cards) > count) {
    const Node surplus = _cards.back()->Object();
    _cards.pop_back();
    surplus->SetParent({});  // Or the layout would count it until the end of the frame.
    Destroy(surplus);
  }
  while (std::ssize(_cards) < count) {
    _cards.push_back(_cardTemplate.Instantiate(_radialLayout->Object())->Get<UIRedealCard>());
  }

  _quantityTextBox->text = std::to_string(current);
  // Put last again because cards may just have been added after it. The layout is refreshed once
  // number and order are settled.
  if (_frontCard) _frontCard->Object()->SetAsLastSibling();
  _radialLayout->RefreshLayout();
}

void UIRedealTopUpCard::Present() {
  Interactable = false;
  _radialLayout->Angle = _minSpreadRadius;
  _radialLayout->RefreshLayout();
  PunchFan(_presentDurationSecs / 2).With(_presentEase);

  // This tween belongs to the component and not to the fan, so the kill in PunchFan misses it.
  // Left running, it would fight the new one over the angle.
  _layoutAngleTween.Kill();
  _layoutAngleTween =
      Tweens::Value(
          this, [this] { return _radialLayout->Angle.Value(); },
          [this](float angle) { _radialLayout->Angle = angle; }, _maxSpreadRadius, _fanRevealDuration)
          .With(_fanRevealEase);
}

Tween UIRedealTopUpCard::PunchFan(float seconds) {
  const Node fan = _radialLayout->Object();
  Tweens::Kill(fan);
  // A punch that was cut short leaves the fan at an odd scale, and the next would start from
  // there.
  fan->SetLocalScale(1);
  return Tweens::PunchScale(fan, _punch, seconds);
}

void UIRedealTopUpCard::OnPressed() {
  if (!Interactable) return;
  onChosen();
  AnimatePress();
}

void UIRedealTopUpCard::AnimatePress() {
  constexpr float kSeconds = 0.3f;
  AnimateSheen();
  PunchFan(kSeconds);
}

void UIRedealTopUpCard::AnimateSheen() { _sheenAnimator->Play(); }
