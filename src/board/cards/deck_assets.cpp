/*
 * Finds a suit's look by a plain switch; the indexing operator builds on that search and adds a
 * throw for values that are neither a suit nor None.
 */
#include "board/cards/deck_assets.h"

#include <stdexcept>

using Vantu::Suits;

const DeckThemeAsset::SuitSprites* DeckThemeAsset::operator[](Suits suit) const {
  const SuitSprites* look = Find(suit);
  if (!look && suit != Suits::None) throw std::out_of_range("suit");
  return look;
}

const DeckThemeAsset::SuitSprites* DeckThemeAsset::Find(Suits suit) const {
  switch (suit) {
    case Suits::Diamonds: return &diamonds;
    case Suits::Clubs: return &clubs;
    case Suits::Hearts: return &hearts;
    case Suits::Spades: return &spades;
    default: return nullptr;
  }
}
