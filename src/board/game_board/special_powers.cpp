// The dialog that offers a creature's special power, and paying for it with a charge or with gold.

#include "board/game_board.h"
#include "board/widgets/ui_playable_character_card.h"
#include "board/widgets/ui_power_dialog.h"
#include "core/extensions/text.h"
#include "core/util/progress.h"
#include "game/gold_meter.h"
#include "game/localisation/script_localization.h"
#include "game/save/save_game_service.h"
#include "messaging/signals/battle.h"
#include "messaging/signals/interface.h"
#include "platform/math/scalars.h"
#include "platform/random/random.h"
#include "platform/routines/waits.h"
#include "platform/widgets/graphics/image.h"
#include "player/player.h"
#include "team/card.h"
#include "ui/animation/popup_motion.h"

namespace Vantu {

// Offers a creature's special power in a dialog and settles its use. Confirming leads to
// OnTryUseSpecialPower, which uses a charged power directly, takes gold for an uncharged one if
// sales are allowed, or opens the purchase panel when the gold is short. All paths to the power
// end in UseSpecialPowerInternal, which also closes the dialog. Consumed marks are settled apart
// from this: CommitSpecials takes the shards along with the mark, while ClearConsumedSpecials
// lifts the mark alone.
void GameBoard::showPowerDialogue(Ref<Card> theCard) {
  // Asking again for the card on show closes the dialog, while asking for another card moves on to
  // that one without closing first.
  if (powerDialogueVisible && theCard == powerDialogueCard) return hidePowerDialogue();
  powerDialogueCard = theCard;

  const bool charged = theCard->Stats().hasPowerCharged();
  // A charge goes before a sale, so a charged power is never offered for gold.
  const bool forSale = !charged && _allowUserToBuySpecialPowers;
  // A power for sale is passed as charged too, with its price as the confirming text. Only one
  // that is neither charged nor for sale is passed as uncharged.
  powerDialogueRT->Get<UIPowerDialog>()->Configure({
      .isCharged = charged || forSale,
      .notch = theCard->cardSuit,
      .message = theCard->getTranslatedSpecialDescription(),
      .confirmMessage = forSale ? Extensions::FormatCoins(theCard->SpecialPower().goldCost, true)
                                : ScriptLocalization::Get(charged ? "USE" : "NOT_CHARGED"),
      .confirmAction = {this, [this, theCard] { OnTryUseSpecialPower(theCard); }},
  });

  // Starting from zero plays the arrival again, also when an open dialog changes to another card.
  powerDialogueAnim = 0;
  powerDialogueVisible = true;
  powerDialogueRT->SetActive(true);
  powerDialogueHitBox->Object()->SetActive(true);
  meldedCards = 0;
  // This has to follow the clearing of the meld, whose length goes into the multiplier. What
  // remains is the tier earned by earlier attacks.
  RefreshBonusMultiplier();
}

void GameBoard::hidePowerDialogue() {
  powerDialogueVisible = false;
  powerDialogueCard = {};
  powerDialogueRT->SetActive(false);
  powerDialogueHitBox->Object()->SetActive(false);
}

// Like a jelly, as any window arrives.
void GameBoard::WobblePowerDialogue() {
  powerDialogueAnim = Progress::Advanced(powerDialogueAnim, PopupMotion::kArriveSeconds);
  const float wobble = PopupMotion::Wobble(powerDialogueAnim);
  // Width and height move against each other: a wobble of 0.1 gives 1.1 across and 0.9 down.
  powerDialogueRT->SetLocalScale({1 + wobble, 1 - wobble, 1});
}

void GameBoard::OnTryUseSpecialPower(Ref<Card> card) {
  // The charge is read again at the moment of confirming, so what counts is the state now and not
  // the one the dialog was opened with.
  if (card->Stats().hasPowerCharged()) return UseSpecialPowerInternal(card);
  if (!_allowUserToBuySpecialPowers) return;
  if (Player().canSpendGold(card->SpecialPower().goldCost)) return SpendGoldToUseSpecialPower(card);

  // The action keeps its own reference to the card, since the dialog may be closed or show another
  // creature by the time it runs.
  const Action payAfterPurchase{this, [this, card] { SpendGoldToUseSpecialPower(card); }};
  Hub::Publish(Signals::ShowIAPPanel({}, true, "Buy Special Powers", payAfterPurchase));
}

void GameBoard::SpendGoldToUseSpecialPower(Ref<Card> card) {
  const int cost = card->SpecialPower().goldCost;
  // Even a purchase in the store may leave the gold short.
  if (!Player().spendGold(cost)) return;
  // The payment is saved before the power is used, so the power does not start on gold whose
  // spending is still unsaved.
  SaveGameService()->Save(false, "buy-special");
  UseSpecialPowerInternal(card);
  Hub::Publish(Signals::PlayerSpentOnSpecial{.creatureName = card->getCreatureName(), .costGold = cost});
}

void GameBoard::UseSpecialPowerInternal(Ref<Card> card) {
  card->useSpecialPower();
  hidePowerDialogue();
}

void GameBoard::OnPlayerUsedSpecial() {
  if (_singleUseSpecialPowers) CommitSpecials();
}

void GameBoard::CommitSpecials() {
  bool anySpent = false;
  for (const auto creature : Player().CharacterCards()) {
    if (!creature->Stats().consumed) continue;
    anySpent = true;
    // The charge is reset on the creature in the team and on the player's card of the same name,
    // which may be missing. If both are the same card, the second pass changes nothing.
    for (const auto card : {creature, Player().getCardWithName(creature->name)}) {
      if (!card) continue;
      card->Stats().powerShardsCollected = 0;
      card->Stats().consumed = false;
    }
  }
  // When no power was consumed, nothing has changed and no save is made.
  if (anySpent) SaveGameService()->Save(false);
}

void GameBoard::ClearConsumedSpecials() {
  for (const auto creature : Player().CharacterCards()) creature->Stats().consumed = false;
}

void GameBoard::OnShowIapDialog() { _iapPin->SetEnabled(true); }

void GameBoard::OnHideIapDialog() { _iapPin->SetEnabled(ShowGoldMeter()); }

Routine GameBoard::HighlightChargedCardsRoutine() {
  const auto team = Player().CharacterCards();
  for (const auto creature : team) {
    if (!creature->Stats().hasPowerCharged() || !creature->playableCharacterCard) continue;
    creature->playableCharacterCard->PlayChargeOverlayFx();
    // The pause comes only after a creature that lit up, so the effects follow one another at
    // slightly uneven steps and the skipped creatures cost no time.
    co_await Seconds(Random::Cosmetic().Range(0.1f, 0.2f));
  }
}

}  // namespace Vantu
