/*
 * Builds a creature's tile from the template for its suit and fills in its picture, attack, power
 * and click action. Create picks the template from the locked or the unlocked set, then leaves the
 * rest to SetCardDetails, which can also be called alone on a tile that exists already. A locked
 * tile goes through a further stage there, which lays an overlay on it and hides its power, banner
 * and attack icons.
 */
#include "screens/cards/ui_card_factory.h"

#include "board/cards/card_service.h"
#include "board/cards/deck_assets.h"
#include "core/services/service.h"
#include "platform/math/scalars.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"
#include "screens/cards/ui_team_inspector_card.h"
#include "screens/cards/unlockable_character_card_ui_view.h"
#include "team/card.h"
#include "ui/sprites/sprite_atlas_loader.h"

namespace Vantu {

Ref<UITeamInspectorCard> UICardFactory::Create(Ref<Card> data, bool isLocked, Action onClick) const {
  const auto& templates = isLocked ? _lockedTemplatesBySuitIndex : _unlockedTemplatesBySuitIndex;
  // The suit's number is the index, and at() throws for one outside 0 to 3.
  const auto view =
      templates.at(static_cast<std::size_t>(data->cardSuit)).Instantiate()->Get<UITeamInspectorCard>();
  SetCardDetails(view, data, data->name, isLocked, std::move(onClick));
  view->CardName = data->name;
  return view;
}

void UICardFactory::SetCardDetails(Ref<UITeamInspectorCard> cardUI, Ref<Card> characterCard,
                                   std::string_view creatureName, bool isLocked, Action onClick) const {
  const CardStats& stats = characterCard->stats;
  cardUI->card = characterCard;
  // For a creature named "fox" at evolution level 2 this asks for "card_simple_fox_2", or
  // "card_simple_fox_2s" when it is locked.
  cardUI->cardBack->sprite = _spriteCache->GetSprite(
      fmt::format("card_simple_{}_{}{}", creatureName, stats.evolutionLevel, isLocked ? "s" : ""));
  cardUI->attackText->text = std::to_string(stats.getAttackValue());
  // Cleared first, so that filling in a tile twice does not leave the earlier action attached.
  cardUI->cardButton->clicked.Clear();
  if (!isLocked) cardUI->cardButton->clicked += std::move(onClick);

  if (!stats.specialIcon.empty())
    cardUI->powerIcon->sprite = _spriteCache->GetSprite("icon_power_" + stats.specialIcon);
  // With 3 shards out of 4 the icon is filled to 0.75.
  cardUI->powerIcon->fillAmount = Math::InverseLerp(0, static_cast<float>(stats.powerShardsMax()),
                                                    static_cast<float>(stats.powerShardsCollected));
  cardUI->isCharged = stats.hasPowerCharged();
  cardUI->NewBanner()->SetTint(stats.getAlignmentAsColor());
  if (!isLocked) return;

  cardUI->LockUI = _lockOverlayTemplate.Instantiate(cardUI->Object())->Get<UnlockableCharacterCardUIView>();
  cardUI->LockUI->Object()->Stretch();
  const auto theme = Framework::Service::Get<Orvia::Services::ICardService>()->ActiveDeckTheme().Value();
  // A suit that the theme does not list leaves the overlay with the tint it came with.
  if (const auto* look = theme->Find(stats.getSuit())) cardUI->LockUI->lockTint = look->lockedColor;

  cardUI->cardStaticBG->color = stats.getAlignmentAsColor();
  for (const Node part :
       {cardUI->powerIcon->Object(), cardUI->NewBanner()->Object(), cardUI->attackIconImage->Object()}) {
    part->SetActive(false);
  }
}

}  // namespace Vantu
