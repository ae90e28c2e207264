// Finding cards in the hand, and taking them out of it.

#include <algorithm>

#include "board/cards/drag_drop_card.h"
#include "board/game_board.h"
#include "platform/random/random.h"

namespace Vantu {
namespace {

using PlayingCard = GameBoard::PlayingCard;
using PlayingCards = GameBoard::PlayingCards;

// Sorts the cards of the hand and the fan by strength, suit, harm and selection, and takes single
// cards out of the hand. Each query is a nest of small filters over one helper, which receives its
// list by value and trims that copy, so filtering leaves the hand itself as it was. The random
// draws work on such copies too. Finding nothing is an ordinary answer: lists come back empty and
// single cards come back null.
PlayingCards Where(PlayingCards cards, auto test) {
  std::erase_if(cards, [&](PlayingCard card) { return !test(*card); });
  return cards;
}

PlayingCards Unweakened(const PlayingCards& cards) {
  // A multiplier of exactly 1 passes this test and the one for unstrengthened cards as well, so an
  // unchanged card belongs to both groups. At 0.5 a card passes only the other test, at 2 only
  // this one.
  return Where(cards, [](const DragDropCard& card) { return card.strengthMultiplier >= 1; });
}

PlayingCards Unstrengthened(const PlayingCards& cards) {
  return Where(cards, [](const DragDropCard& card) { return card.strengthMultiplier <= 1; });
}

PlayingCards InSuit(const PlayingCards& cards, int suit) {
  return Where(cards, [suit](const DragDropCard& card) { return card.cardSuit == suit; });
}

PlayingCards NotInSuit(const PlayingCards& cards, int suit) {
  return Where(cards, [suit](const DragDropCard& card) { return card.cardSuit != suit; });
}

bool IsUnharmed(const DragDropCard& card) { return card.burnCount == 0 && card.frozenCount == 0; }

// Every card of that suit is drawn before any other.
PlayingCards DrawPreferringSuit(const PlayingCards& cards, int count, int suit) {
  PlayingCards drawn;
  for (PlayingCards pile : {InSuit(cards, suit), NotInSuit(cards, suit)}) {
    // For a count of 3 with two cards in the suit, the first pile runs dry after two draws and the
    // second gives the third card. If both piles run dry, the result is shorter than asked.
    while (std::ssize(drawn) < count && !pile.empty()) {
      drawn.push_back(Random::Pick(pile));
      // Without this a card could be drawn twice, and a short pile would never run empty.
      std::erase(pile, drawn.back());
    }
  }
  return drawn;
}

}  // namespace

PlayingCard GameBoard::getCardAtIndex(int indexInHand) const {
  // The cast turns a negative index into a huge one, so the single comparison below turns away
  // both -1 and an index equal to the size.
  const auto place = static_cast<std::size_t>(indexInHand);
  return place < cardsInHand.size() ? cardsInHand[place] : nullptr;
}

PlayingCards GameBoard::SelectedCardsInHand() const {
  return Where(cardsInHand, std::mem_fn(&DragDropCard::playerIsHolding));
}

int GameBoard::selectedCardsInHandCount() const {
  return static_cast<int>(std::ranges::count_if(cardsInHand, &DragDropCard::playerIsHolding));
}

PlayingCards GameBoard::getUnweakenedCardsInSuit(int suit) const {
  return InSuit(Unweakened(CardsInFan()), suit);
}

PlayingCards GameBoard::getUnweakenedCardsNotInSuit(int suit) const {
  return NotInSuit(Unweakened(CardsInFan()), suit);
}

PlayingCards GameBoard::getUnstrengthenedCardsInSuit(int suit) const {
  return InSuit(Unstrengthened(CardsInFan()), suit);
}

PlayingCards GameBoard::getUnstrengthenedCardsNotInSuit(int suit) const {
  return NotInSuit(Unstrengthened(CardsInFan()), suit);
}

PlayingCards GameBoard::getRandomUnweakenedCardsPreferringSuit(int numCards, int suit) const {
  return DrawPreferringSuit(Unweakened(CardsInFan()), numCards, suit);
}

PlayingCards GameBoard::getRandomUnstrengthenedCardsPreferringSuit(int numCards, int suit) const {
  return DrawPreferringSuit(Unstrengthened(CardsInFan()), numCards, suit);
}

PlayingCard GameBoard::getRandomCardUnmodifiedByAttacks(int mustMatchSuit) const {
  PlayingCards cards = Where(cardsInHand, IsUnharmed);
  if (mustMatchSuit != kAnySuit) cards = InSuit(cards, mustMatchSuit);
  return cards.empty() ? nullptr : Random::Pick(cards);
}

bool GameBoard::hasAnyCardBeenModifiedByAttacks() const {
  // An empty hand counts as unmodified, because all_of holds for an empty range.
  return !std::ranges::all_of(cardsInHand, [](PlayingCard card) { return IsUnharmed(*card); });
}

PlayingCard GameBoard::getWorstCardInHand() {
  const PlayingCards free =
      Where(cardsInHand, [](const DragDropCard& card) { return !card.playerCharacterCard; });
  if (free.empty()) return {};
  // The last place in the order by luck counts as the worst. The search below is dereferenced
  // unchecked, so it relies on the sort giving back only indexes that it was given.
  const int worst = sortArrayOfCardIndexesByLuck(IndicesOf(free)).back();
  return *std::ranges::find(free, worst, &DragDropCard::cardIndex);
}

void GameBoard::removeFromHand(PlayingCard card) { std::erase(cardsInHand, card); }

void GameBoard::throwCardAtEnemy(PlayingCard card, Ref<ObjectiveEnemy> enemy) {
  // The card leaves the hand first, so from here on the queries over the hand no longer find it.
  removeFromHand(card);
  card->stickCardToEnemy(enemy, false);
}

void GameBoard::turnCardToAsh(PlayingCard card) {
  removeFromHand(card);
  card->setKnockedOff(true);
}

}  // namespace Vantu
