/*
 * Puts amounts, creatures and locks on screen by following observable properties: whoever fills
 * the wheel sets a property, and the handler registered in OnEnable updates the view. Amounts are
 * brought into range only for display, while the property keeps what it was given.
 */
#include "economy/prize_wheel/views/prize_wheel_items.h"

#include "game/creatures/creature_definition.h"
#include "platform/math/scalars.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/widgets.h"

// Looks at every tier, so their order does not matter: with tiers of 10, 50 and 100, an amount of
// 60 gets the icon of 50, and 5 gets an empty sprite, for which Set hides the image.
Sprite PrizeWheelItemAsset::IconFor(int amount) const {
  const Tiers* best = nullptr;
  for (const Tiers& tier : _denominations) {
    if (tier.amount <= amount && (!best || tier.amount > best->amount)) best = &tier;
  }
  return best ? best->icon : Sprite();
}

void PrizeWheelRedeals::OnEnable() {
  Follow(amount, [this](int value) {
    const int shown = std::max(0, value);
    _view->Set(_metadata.IconFor(shown), std::to_string(shown));
  });
}

namespace PrizeWheel {

void PrizeWheelPrizeUIView::Set(Sprite icon, std::string text) {
  // Tested before the move below, which may leave icon empty.
  _icon->SetEnabled(static_cast<bool>(icon));
  _icon->sprite = std::move(icon);
  _label->text = std::move(text);
}

void PrizeWheelPrizeUIView::OnWake() { _lockCanvasGroup->alpha = 0; }

void PrizeWheelPrizeUIView::OnEnable() {
  constexpr float kFadeSeconds = 0.5f;
  Follow(isLocked, [this](bool locked) {
    Tweens::Kill(_lockCanvasGroup);
    Tweens::Fade(_lockCanvasGroup, locked ? 1 : 0, kFadeSeconds);
  });
}

void PrizeWheelStandardItem::OnEnable() {
  Follow(amount, [this](int value) {
    const int shown = Math::Clamp(value, Min(), Max());
    _view->Set(_metadata.IconFor(shown), _prefix + std::to_string(shown));
  });
}

namespace Prizes {

// Picks a direction, not a speed: a draw below 0.5 turns the background one way, one above it the
// other.
void PrizeWheelPowersItem::OnWake() { _speedMultiplier = Math::Sign(Random::Cosmetic().Value() - 0.5f); }

void PrizeWheelPowersItem::OnEnable() {
  _image->keepAspect = true;
  Follow(creature, [this](const CreatureDefinition* definition) {
    _image->SetEnabled(definition != nullptr);
    if (definition) _image->sprite = definition->characterSprite;
  });
}

void PrizeWheelPowersItem::OnUpdate() {
  if (!_bgImage) return;
  const Node background = _bgImage->Object();
  const float turn = _speedMultiplier * _bgRotateSpeed * Time::Delta();
  background->SetLocalRotation(background->LocalRotation() * Math::Euler({0, 0, turn}));
}

}  // namespace Prizes
}  // namespace PrizeWheel
