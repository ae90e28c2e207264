// Sleights that enemies and special powers play on the cards in the player's hand.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Vantu {
class DragDropCard;
class GameBoard;
}  // namespace Vantu

namespace HandTricks {

using PlayingCard = Ref<Vantu::DragDropCard>;

// Raises the cards in turn, ever more slowly, and makes the one that it stops on blink. `chosen` must outlive
// the routine, and stays empty for an empty hand.
Routine SpinRoulette(std::vector<PlayingCard> hand, PlayingCard& chosen);

// The card leaps up, spins, and comes down as another.
Routine SwapForRandomCard(Ref<Vantu::GameBoard> board, PlayingCard card);
Routine SwapForBestCard(Ref<Vantu::GameBoard> board, PlayingCard card);

}  // namespace HandTricks
