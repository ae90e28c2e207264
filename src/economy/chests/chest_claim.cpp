/*
 * Credits a chest in two passes, creatures first and currencies after, and returns what the reveal
 * needs to show it. A battle is recognised by there being no map controller; creatures won there
 * are also added to the quest's cards.
 */
#include "economy/chests/chest_claim.h"

#include "game/run.h"
#include "game/scene.h"
#include "messaging/hub.h"
#include "messaging/signals/battle.h"
#include "platform/math/scalars.h"
#include "player/player.h"
#include "team/card.h"

namespace Vantu {

ClaimedChest ClaimChest(const ContentsMap& contents) {
  Player& player = Game::Player();
  const bool inBattle = !Game::getMapController();
  ClaimedChest claimed{.contents = contents};
  for (const std::string& key : contents.Keys()) {
    if (IsCurrency(key)) continue;
    if (!player.getCardWithName(key)) player.unlockCard(key, inBattle);
    if (inBattle) player.addCardThisQuest(key);
    const Ref<Card> card = player.unlockCard(key, false);
    // Read before ChargePower, which changes it; the reveal needs the old value.
    claimed.chargeBefore.Set(key, card->stats.powerShardsCollected);
    card->stats.ChargePower();
    Hub::Publish(Signals::CardCharged{card});
  }

  player.increaseGold(contents.ValueOr(Currency::kGold, 0));
  player.SetRedeals(Math::SaturatingAdd(player.Redeals(), contents.ValueOr(Currency::kRedeals, 0)));
  if (const int lives = contents.ValueOr(Currency::kEnergy, 0); lives > 0) player.IncreaseEnergy(lives);
  return claimed;
}

}  // namespace Vantu
