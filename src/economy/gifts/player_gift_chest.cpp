/*
 * Delivers gifts to a player, either as a chest that is credited and then revealed in the
 * inspector, or as bare redeals.
 */
#include "economy/gifts/player_gift_chest.h"

#include "economy/chests/chest_claim.h"
#include "economy/chests/ui_chest_inspector.h"
#include "economy/timers/real_timer.h"
#include "game/localisation/localized_strings.h"
#include "game/screens.h"
#include "platform/math/scalars.h"
#include "player/player.h"

using namespace Vantu;

// The gold and redeals are read from the member, because the parameter of the same name has been
// moved from. This needs contents to stay declared before them.
PlayerGiftChest::PlayerGiftChest(std::string chestType, ContentsMap contents)
    : chestType(std::move(chestType)),
      contents(std::move(contents)),
      gold(this->contents.ValueOr(Currency::kGold, 0)),
      redeals(this->contents.ValueOr(Currency::kRedeals, 0)) {}

void PlayerGiftChest::GrantPlayer(Player& player) const {
  ContentsMap useful;
  for (const auto& [key, amount] : contents) {
    // The filter works on a copy, so the gift's own contents stay complete.
    if (!player.IsCardCharged(key)) useful.Set(key, amount);
  }
  Game::getUIChestInspector(true)->reveal(Orvia::Localisation::LocalizedStrings::FREE_GIFT(), chestType,
                                          ClaimChest(useful),
                                          /*skip_intro=*/true, /*showBadge=*/true);
}

void PlayerGiftRedeals::GrantPlayer(Player& player) const {
  // Stops at the limit of the type instead of overflowing.
  player.SetRedeals(Math::SaturatingAdd(player.Redeals(), redeals));
  player.session.lastClaimedRewardChest = RealTimer::EpochTimeNow().Seconds();
}
