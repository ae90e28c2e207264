// The meld that the player is building, the multiplier that it would earn, and the hint for one who is stuck.

#include <algorithm>

#include "board/battle_hud.h"
#include "board/cards/drag_drop_card.h"
#include "board/game_board.h"
#include "game/scene.h"
#include "platform/math/scalars.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "player/player.h"

namespace Vantu {

// A joker joins in only while it is selected.
std::vector<MeldMask> GameBoard::MeldsAmong(const PlayingCards& cards) const {
  auto jokers = IndicesOf(SelectedCardsInHand());
  std::erase_if(jokers, std::not_fn(IsJoker));
  return FindMelds(IndicesOf(cards), jokers);
}

std::vector<MeldMask> GameBoard::createValidMelds(bool includeFlopChoices) const {
  return MeldsAmong(includeFlopChoices ? CardsOnTable() : cardsInHand);
}

void GameBoard::calculateBestMelds(bool calculatingHints) {
  const PlayingCards cards = calculatingHints ? cardsInHand : SelectedCardsInHand();
  const MeldMask best = std::ssize(cards) >= minimumMeldSize ? SelectLongestMeld(MeldsAmong(cards)) : 0;
  if (calculatingHints) {
    FlagHintCards(best);
  } else {
    TakeMeld(best);
  }
}

void GameBoard::TakeMeld(MeldMask best) {
  meldedCards = best;
  for (const auto card : cardsInHand) card->setAsMeldCard(MeldHolds(best, card->cardIndex));

  const int multiplierBefore = _bonusMultiplier;
  RefreshBonusMultiplier();
  hideAllFingerPrints();
  ShowSelectionControls(_bonusMultiplier != multiplierBefore);
}

void GameBoard::ShowSelectionControls(bool multiplierChanged) {
  const int melded = MeldLength(meldedCards);
  const int selected = selectedCardsInHandCount();
  const bool offersDiscard = selected == RummyDiscardMax && !TUTORIAL_DISABLE_DISCARDING;
  discardButton->SetActive(offersDiscard);
  ShowDiscardHint(offersDiscard);
  if (offersDiscard) updateLightGlowStatus();

  const bool longEnough = selected >= minimumMeldSize;
  const bool showsEstimate =
      longEnough ? selected >= TUTORIAL_MINIMUM_CARDS_FOR_ATTACK
                 : (offersDiscard || selected == 2) && !TUTORIAL_DISABLE_EARLY_ATTACK_INDICATOR;
  // The estimate offers an attack, so it shows only while one may be asked for: not while the row is still
  // open, nor once the turn's choice has been made, when nothing would take it down before the next deal.
  if (showsEstimate && playerCardChoice) showStrongAttackFingerPrint(melded, selected == melded);
  if (longEnough && selected == melded) {
    Game::playAudio(multiplierChanged ? cardSetLargeCreatedAudio : cardSetCreatedAudio);
  }
}

void GameBoard::UpdateMeldHistory() {
  numberOfTurnsWithoutMeldInHand = createValidMelds(false).empty() ? numberOfTurnsWithoutMeldInHand + 1 : 0;
}

// ---- The hint: the longest meld or, failing that, a card to throw away

void GameBoard::FlagHintCards(MeldMask best) {
  for (const auto card : cardsInHand) card->hintCard = MeldHolds(best, card->cardIndex);
  if (best != 0 || cardsInHand.empty()) return;

  sortArrayOfCardIndexesByLuck(IndicesOf(cardsInHand));
  const int lowest = std::ranges::min(cardsInHand, {}, &DragDropCard::luckScore)->luckScore;
  PlayingCards misfits = cardsInHand;
  std::erase_if(misfits, [lowest](PlayingCard card) { return card->luckScore != lowest; });
  Random::Pick(misfits)->hintCard = true;
}

void GameBoard::setHintCardsShimmerEnabled(bool enabled) {
  if (TUTORIAL_CARD_HINT_DISABLED) return;
  for (const auto card : cardsInHand) card->setShimmerEnabled(enabled && card->hintCard);
}

void GameBoard::RunHintTimer() {
  if (!riggedCardsSelectable.empty() || !playerCardChoice || playerInactivityTime >= inactivityShimmerDelay)
    return;
  playerInactivityTime += Time::Delta();
  if (playerInactivityTime >= inactivityShimmerDelay) setHintCardsShimmerEnabled(true);
}

// ---- The multiplier

bool GameBoard::multiplierEnabled() const {
  constexpr int kFirstBattleWithMultiplier = 4;
  return Player().completedBattleAtIndex(kFirstBattleWithMultiplier);
}

void GameBoard::RefreshBonusMultiplier() {
  if (!multiplierEnabled()) return;
  const int total = meldCardsTotal + MeldLength(meldedCards);
  if (_hud) _hud->setMeldCardsTotal(total);
  _bonusMultiplier = Math::Clamp(total / maxMultiplierNotches + 1, 1, maxMultiplierTiers);
}

// The tier itself follows at the next change of selection.
void GameBoard::resetMultiplier() {
  meldCardsTotal = 0;
  if (_hud) _hud->setMeldCardsTotal(0);
}

}  // namespace Vantu
