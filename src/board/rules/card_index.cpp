/*
 * Splits a card's index into suit and rank, and prints all three together.
 */
#include "board/rules/card_index.h"

#include <fmt/format.h>

#include "board/rules/ranks.h"
#include "board/rules/suits.h"
#include "platform/math/scalars.h"

namespace Vantu {

// Flooring the quotient as a float sends index 0 to suit -1, None, where integer division would
// give 0, Diamonds.
CardIndex::CardIndex(int index)
    : index(index),
      suit(Math::FloorToInt(static_cast<float>(index - 1) / kRanksInSuit)),
      rank((index - 1) % kRanksInSuit + 1) {}

std::string CardIndex::ToString() const {
  return fmt::format("{}:{} of {}", index, static_cast<Ranks>(rank), static_cast<Suits>(suit));
}

}  // namespace Vantu
