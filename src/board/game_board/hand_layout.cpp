// Sending the cards of the hand to their places (rules/fan.h), and keeping them drawn in the right order.

#include <algorithm>

#include "board/cards/drag_drop_card.h"
#include "board/game_board.h"
#include "board/rules/fan.h"
#include "game/scene.h"
#include "platform/widgets/canvas_group.h"

namespace Vantu {

// Gives each card of the hand its place and keeps the drawing order in step with it. The fan is
// the hand without the cards already on their way out, so the remaining cards close the gap before
// those have left. Sorting comes before placing, because a card's place is its position in the
// sorted list, and the order on screen is set again once new cards have been put on the deck. The
// attack formation uses the whole hand and raises the selected cards out of it.
GameBoard::PlayingCards GameBoard::CardsInFan() const {
  PlayingCards fan = cardsInHand;
  std::erase_if(fan, [](PlayingCard card) { return card->discardedEnoughToLeaveHand; });
  return fan;
}

// Unlike the fan, this includes cards that are leaving the hand, so a rebuilt pack does not
// contain them yet.
GameBoard::PlayingCards GameBoard::CardsOnTable() const {
  PlayingCards cards = cardsInHand;
  cards.insert(cards.end(), cardsInPlayerChoice.begin(), cardsInPlayerChoice.end());
  return cards;
}

std::vector<int> GameBoard::IndicesOf(const PlayingCards& cards) {
  std::vector<int> indices;
  indices.reserve(cards.size());
  for (const auto card : cards) indices.push_back(card->cardIndex);
  return indices;
}

void GameBoard::moveCardsToPlayingPosition(bool instantly) {
  if (!instantly) sortCardsInHand(true);

  constexpr float kSecondsBetweenDeals = 0.25f;
  const PlayingCards fan = CardsInFan();
  int place = 0;
  int dealt = 0;
  for (const auto card : fan) {
    card->indexInHand = place;
    const auto [position, angle] = Fan::InHand(place++, static_cast<int>(fan.size()));
    // Face-down cards are new and fly in from the deck, even when the others are placed instantly.
    // Only they advance the delay, so three new cards start at 0, 0.25 and 0.5 seconds wherever
    // they belong in the fan.
    if (!card->isFaceUp()) {
      const float delay = kSecondsBetweenDeals * static_cast<float>(dealt);
      card->updateUIPosition(position, angle, dealButtonOnScreenPos - Axis::Forward, delay, 0, true);
      StartRoutine(playCardFlipAudio(dealt++, delay));
    } else if (instantly) {
      card->setUIPosition(position, angle);
    } else {
      card->updateUIPosition(position, angle);
    }
  }

  // New cards now lie on the deck, which changes how they are drawn.
  if (!instantly) sortCardsInHand(true);
}

void GameBoard::getCardPlayingPosition(PlayingCard card, Vec3& returned_pos, float& returned_angle) const {
  const PlayingCards fan = CardsInFan();
  const auto place = static_cast<int>(std::ranges::find(fan, card) - fan.begin());
  const auto count = static_cast<int>(fan.size());
  // A card outside the fan gets a default pose, since its place would otherwise lie past the end.
  const Fan::Pose pose = place < count ? Fan::InHand(place, count) : Fan::Pose{};
  returned_pos = pose.position;
  returned_angle = pose.angle;
}

void GameBoard::moveCardsToFormationPosition() {
  constexpr float kFormationDepth = -0.8f;
  const int meldLength = selectedCardsInHandCount();
  int placeInHand = 0;
  int placeInMeld = 0;
  for (const auto card : cardsInHand) {
    // The place in the hand advances for selected cards too, so the ducked cards keep their spots
    // and leave gaps where the selected ones were.
    Fan::Pose pose = Fan::Ducked(placeInHand++, cardsInHandCount());
    if (card->playerIsHolding) {
      pose = Fan::InFormation(placeInMeld++, meldLength);
      card->clearFireEffect();
      card->originalZ = pose.position.z;
      // Stored as a distance from the card's own depth, so originalZ plus destinationZ is -0.8 for
      // every card of the formation. A card at -0.3 gets -0.5.
      card->destinationZ = kFormationDepth - pose.position.z;
    }
    card->updateUIPosition(pose.position, pose.angle);
  }
  Game::playAudio(cardFormationAudio);
}

void GameBoard::sortCardsInHand(bool updateSiblingOrder) {
  std::ranges::sort(cardsInHand, Fan::LiesLeftOf, &DragDropCard::cardIndex);
  mustReorganiseCardsInHierarchy = false;
  // Callers that only need the list in order stop here and leave the hierarchy untouched.
  if (!updateSiblingOrder) return;

  for (const auto card : CardsInFan()) {
    const bool arriving = card->getAnchoredPosition3D().y >= DragDropCard::kAboveTheFan;
    if (arriving && !card->underSpecialPowerControl) {
      // Each arriving card goes in front of the one before it, so arriving cards end up in reverse
      // order while the rest keep the order of the fan. A card under a special power is treated as
      // part of the fan, however high it is.
      card->Object()->SetAsFirstSibling();
    } else {
      card->Object()->SetAsLastSibling();
    }
  }
  // Must follow the loop, or the arriving cards would be placed ahead of the button.
  dealCardButton->SetAsFirstSibling();
  turnsCounterLargeCanvasGroup->Object()->SetAsLastSibling();
  for (const auto card : cardsInHand) {
    if (card->cardTrailRT) card->cardTrailRT->SetAsFirstSibling();
  }
}

bool GameBoard::cardsStillAnimating() const {
  // Cards in the choice row count as well as those in the hand. With both empty the answer is
  // false.
  return std::ranges::any_of(cardsInHand, &DragDropCard::cardsStillAnimating) ||
         std::ranges::any_of(cardsInPlayerChoice, &DragDropCard::cardsStillAnimating);
}

}  // namespace Vantu
