/*
 * Keeps a creature's tile in step with its power charge and its "new" banner. While enabled it
 * listens on the Hub, and a CardCharged message for its creature sets `isCharged` and redraws
 * through UpdateCharged. Code that sets `isCharged` itself after the start must call UpdateCharged
 * too, since nothing watches the field.
 */
#include "screens/cards/ui_team_inspector_card.h"

#include <random>

#include "messaging/hub.h"
#include "messaging/signals/battle.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/image.h"
#include "screens/cards/ui_playable_character_card_charge.h"
#include "team/card.h"

void UITeamInspectorCardNewBanner::SetTint(Color tint) { _background->color = tint; }

void UITeamInspectorCardNewBanner::SetIsVisible(bool visible) {
  _isVisible = visible;
  Object()->SetActive(visible);
}

namespace Vantu {

void UITeamInspectorCard::OnWake() {
  SetShowNewBanner(false);
  // Wired, since the factory clears what code has added to the button.
  if (cardButton) cardButton->OnClick({this, [this] { Pressed(this); }});
}

void UITeamInspectorCard::OnEnable() { Hub::Subscribe(this, &UITeamInspectorCard::OnCardCharged); }

// Pairs with OnEnable. A charge announced while the tile is disabled does not reach it.
void UITeamInspectorCard::OnDisable() { Hub::UnsubscribeAll(this); }

void UITeamInspectorCard::OnCardCharged(const Signals::CardCharged& message) {
  // Matched by name, so a tile reacts even if it holds a different Card object for the same
  // creature.
  if (!card || card->name != message.card->name) return;
  isCharged = true;
  UpdateCharged();
}

void UITeamInspectorCard::SetShowNewBanner(bool show) {
  _showNewBanner = show;
  if (_newBanner) _newBanner->SetIsVisible(show);
}

void UITeamInspectorCard::UpdateCharged() {
  for (const Node part :
       {powerFrameImage ? powerFrameImage->Object() : Node(), powerCharge, creatureCardAnimated}) {
    if (part) part->SetActive(isCharged);
  }
  if (powerIcon) powerIcon->fillAmount = isCharged ? 1 : 0;
  if (!_chargeImage) return;

  constexpr float kLongestOffset = 5;
  // Seeding from the name gives a tile the same offset at each call, while tiles with different
  // names generally get different ones.
  std::minstd_rand chance(std::hash<std::string>()(CardName));
  _chargeImage->Configure(std::uniform_real_distribution<float>(0, kLongestOffset)(chance));
  _chargeImage->IsCharged = true;
  _chargeImage->Object()->SetActive(isCharged);
}

}  // namespace Vantu
