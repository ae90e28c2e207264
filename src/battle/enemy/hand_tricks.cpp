/*
 * Plays the tricks done to the player's hand: a roulette that picks a card, and a swap that
 * replaces one. The roulette raises cards in turn, slows down and reports its choice through a
 * reference. A swap takes the old and new cards out of the board's control, moves both along one
 * leap with only one showing at a time, then gives the new card back and destroys the old.
 */
#include "battle/enemy/hand_tricks.h"

#include "board/cards/drag_drop_card.h"
#include "board/game_board.h"
#include "platform/math/scalars.h"
#include "platform/random/random.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphics/image.h"

namespace HandTricks {
namespace {

void Raise(PlayingCard card, bool raised) {
  // Tested on each call, because the card may be gone after a wait.
  if (card) card->SetAppearAsPlayerIsHolding(raised);
}

Routine Blink(PlayingCard card) {
  constexpr int kBlinks = 3;
  constexpr float kBlinkSeconds = 0.1f;

  for (int blink = 0; blink < kBlinks; ++blink) {
    for (const bool raised : {false, true}) {
      Raise(card, raised);
      co_await Seconds(kBlinkSeconds);
    }
  }
  // Each blink ends raised, so the card has to be lowered once more after the 0.6 seconds.
  Raise(card, false);
}

struct Pose {
  Vec3 position;
  float tilt = 0;
};

// From here on the board leaves the card where it is put.
Pose TakeFromBoard(const Vantu::GameBoard& board, PlayingCard card) {
  card->underSpecialPowerControl = true;
  Pose pose;
  board.getCardPlayingPosition(card, pose.position, pose.tilt);
  return pose;
}

// The one turn is made over the top fifth of the leap.
void PlaceInLeap(PlayingCard card, const Pose& from, const Pose& to, float progress) {
  constexpr float kLeapHeight = 320;
  if (!card) return;

  Vec3 position = Math::Lerp(from.position, to.position, progress);
  // The sine is 0 at both ends and 1 halfway, so the card starts and lands exactly on its poses
  // and peaks 320 above the line between them.
  position.y += std::sin(progress * Math::kPi) * kLeapHeight;
  position.z = progress < 0.5f ? from.position.z : to.position.z;
  // Halfway this is 180 degrees, which is when Swap changes one card for the other.
  const float turn = Math::InverseLerp(0.4f, 0.6f, progress) * 360;
  card->setUIPosition(position, Math::Lerp(from.tilt, to.tilt, progress), turn);
}

using Dealer = PlayingCard (Vantu::GameBoard::*)();

Routine Swap(Ref<Vantu::GameBoard> board, PlayingCard card, Dealer deal, float seconds) {
  card->setPlayerIsHolding(false);
  // The pose is read while the card is still in the hand.
  const Pose from = TakeFromBoard(*board, card);
  // It leaves face down, turned over at the top of the leap.
  card->getCardBackImage()->Object()->SetActive(true);
  board->removeFromHand(card);

  const PlayingCard newcomer = (*board.*deal)();
  // If no card was dealt, the old one leaps and comes down on its own place.
  const Pose to = newcomer ? TakeFromBoard(*board, newcomer) : from;
  if (newcomer) newcomer->Object()->SetActive(false);
  // Each shows its back while the leap has it turned over.
  if (newcomer) newcomer->getCardBackImage()->Object()->SetActive(true);

  bool changed = false;
  co_await Over(seconds, [&](float progress) {
    // The exchange lets this run once, on the first step at or past halfway.
    if (progress >= 0.5f && !std::exchange(changed, true)) {
      if (newcomer) newcomer->Object()->SetActive(true);
      if (card) card->Object()->SetActive(false);
      board->moveCardsToPlayingPosition(false);
    }
    PlaceInLeap(card, from, to, progress);
    PlaceInLeap(newcomer, from, to, progress);
  });
  co_await NextFrame();

  if (newcomer) {
    // Released before the board lays out the hand below, so that the newcomer is placed with the
    // rest.
    newcomer->underSpecialPowerControl = false;
    newcomer->getCardBackImage()->Object()->SetActive(false);
  }
  board->moveCardsToPlayingPosition(false);
  if (card) Destroy(card->Object());
}

}  // namespace

// The hand is a copy that lasts through the waits, but the chosen card is written through a
// reference, which must outlive the routine. An empty hand leaves it untouched.
Routine SpinRoulette(std::vector<PlayingCard> hand, PlayingCard& chosen) {
  constexpr int kFewestSpins = 19;
  constexpr int kMostSpins = 26;
  constexpr int kSlowingSpins = 6;
  // Seconds that each card stays raised; over the last few spins it grows by a step that grows itself.
  constexpr float kFastestDelay = 0.05f;
  constexpr float kFirstSlowing = 0.02f;
  constexpr float kSlowingGrowth = 0.002f;
  if (hand.empty()) co_return;

  std::size_t index = Random::Range(0, static_cast<int>(hand.size()));
  float delay = kFastestDelay;
  float slowing = kFirstSlowing;
  for (int left = Random::Range(kFewestSpins, kMostSpins + 1); left > 0; --left) {
    Raise(hand[index], false);
    index = (index + 1) % hand.size();
    Raise(hand[index], true);
    co_await Seconds(delay);

    // The last six cards stay up for 0.05, 0.07, 0.092, 0.116, 0.142 and 0.17 seconds.
    if (left > kSlowingSpins) continue;
    delay += slowing;
    slowing += kSlowingGrowth;
  }

  chosen = hand[index];
  co_await Blink(chosen);
}

Routine SwapForRandomCard(Ref<Vantu::GameBoard> board, PlayingCard card) {
  return Swap(board, card, &Vantu::GameBoard::createTotallyRandomCardForHand, 1.25f);
}

Routine SwapForBestCard(Ref<Vantu::GameBoard> board, PlayingCard card) {
  return Swap(board, card, &Vantu::GameBoard::createBestCardForHand, 1.5f);
}

}  // namespace HandTricks
