/*
 * Scores a card by the longest meld it would join, with its fit to the hand added.
 */
#include "playtest/player/card_sense.h"

#include <vector>

#include "board/rules/luck.h"
#include "board/rules/melds.h"

int CardSense::LongestMeldIn(std::span<const int> cards) {
  return Vantu::MeldLength(Vantu::LongestMeld(Vantu::FindMelds(cards)));
}

int CardSense::WorthOf(int card, std::span<const int> hand) {
  constexpr int kWorthOfAMeldedCard = 10;
  std::vector<int> others(hand.begin(), hand.end());
  // A card already in the hand is judged against the others, not against itself.
  std::erase(others, card);
  const int fit = Vantu::Luck::FitWithHand(card, others);

  others.push_back(card);
  int longest = 0;
  for (const auto meld : Vantu::FindMelds(others)) {
    if (Vantu::MeldHolds(meld, card)) longest = std::max(longest, Vantu::MeldLength(meld));
  }
  // A meld of three with a fit of 4 is worth 34.
  return longest * kWorthOfAMeldedCard + fit;
}
