/*
 * Looks at the board afresh on each call of Act and makes at most one touch. No plan is kept
 * between calls: a meld is gathered over several of them, Select putting one card right each time,
 * until nothing is wrong and the attack can follow. Lessons go before the player's own judgement,
 * a pick from the row before the hand, and a charged special before a meld.
 */
#include "playtest/player/card_player.h"

#include "battle/encounter/objective_controller.h"
#include "battle/enemy/objective_enemy.h"
#include "board/cards/drag_drop_card.h"
#include "game/run.h"
#include "game/scene.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "player/player.h"
#include "playtest/hands.h"
#include "playtest/player/card_sense.h"
#include "playtest/sight.h"
#include "team/card.h"
#include "team/specials/ui_power_selection_screen.h"

using namespace Vantu;

namespace {

std::vector<int> IndicesOf(const GameBoard::PlayingCards& cards) {
  std::vector<int> indices;
  for (const auto card : cards) indices.push_back(card->cardIndex);
  return indices;
}

// Takes a copy of the hand as it is now, so the function must be made again once the hand changes.
auto WorthIn(const GameBoard& board) {
  return [hand = IndicesOf(board.cardsInHand)](GameBoard::PlayingCard card) {
    return CardSense::WorthOf(card->cardIndex, hand);
  };
}

// Frozen cards are left out before melds are sought, so none can be part of the answer. Zero means
// that there is no meld.
MeldMask BestPlayableMeld(const GameBoard& board) {
  auto playable = board.cardsInHand;
  std::erase_if(playable, [](auto card) { return card->frozenCount > 0; });
  return LongestMeld(FindMelds(IndicesOf(playable)));
}

}  // namespace

bool CardPlayer::Act(GameBoard& board) {
  if (board.ENEMY_TURN || board.cardsStillAnimating() || UIPowerSelectionScreen::isVisible()) return false;
  // While the dialogue is up nothing else is tried, even if its button cannot be reached yet.
  if (board.powerDialogueVisible) return _hands.TryTap(board.powerDialogueRT->FindDescendant("Confirm"));
  if (FollowTheLesson(board)) return true;
  if (!board.awaitingAttackButtonPress || !board.awaitingDiscardButtonPress) return false;
  if (!board.playerCardChoice.Value()) return PickFromTheRow(board);
  // The team answers only once the deal is over; a card picked before then would keep it waiting.
  if (WantsASpecial(board) && !board.playerCanUseSpecials) return false;
  return UseASpecial(board) || PlayTheHand(board);
}

bool CardPlayer::FollowTheLesson(GameBoard& board) {
  if (board.TUTORIAL_TOUCH_CARDS_DISABLED) return false;
  for (const auto& cards : {board.cardsInPlayerChoice, board.cardsInHand}) {
    for (const auto card : cards) {
      // A card that the lesson allows but that cannot be touched is passed over for the next one.
      if (std::ranges::count(board.riggedCardsSelectable, card->cardIndex) && Touch(card)) return true;
    }
  }
  return false;
}

bool CardPlayer::PickFromTheRow(GameBoard& board) {
  if (board.cardsInPlayerChoice.empty()) return false;
  const auto worth = WorthIn(board);
  const Card best = std::ranges::max(board.cardsInPlayerChoice, {}, worth);

  auto withIt = IndicesOf(board.cardsInHand);
  withIt.push_back(best->cardIndex);
  // Counts the card about to be taken: if the limit were five, a hand of four would make this the
  // last pick.
  const bool lastPick = std::ssize(withIt) == GameBoard::MaxPlayerCardsCount;
  const bool wouldHaveNoMeld = lastPick && CardSense::LongestMeldIn(withIt) == 0;
  const bool isToldTo = Sight::IsVisible(board.redealHintArrow);
  // If the button cannot be tapped, the pick below goes ahead instead.
  if ((wouldHaveNoMeld || isToldTo) && board.CanRedeal() && _hands.TryTap("RedealButton/Button")) return true;

  // While a lesson lists its cards, the choice is left to FollowTheLesson.
  return !board.TUTORIAL_TOUCH_CARDS_DISABLED && board.riggedCardsSelectable.empty() && Touch(best);
}

bool CardPlayer::WantsASpecial(GameBoard& board) {
  if (board.TUTORIAL_DISABLE_SPECIAL_MOVES || board.TUTORIAL_TOUCH_TEAM_DISABLED) return false;
  if (board.selectedCardsInHandCount() > 0) return false;

  // Saved for when the battle is going badly, or a boss is at hand.
  const auto enemies = Game::getObjectiveController()->getCurrentEnemies();
  // Strictly below half, and doubled to avoid rounding: 49 of 100 is hurt, 50 is not.
  const bool isHurt = Game::Player().health * 2 < Game::Player().maxHealth;
  if (!isHurt && std::ranges::none_of(enemies, &ObjectiveEnemy::isBoss)) return false;
  return std::ranges::any_of(Game::Player().characterCards,
                             [](auto creature) { return creature->stats.hasPowerCharged(); });
}

bool CardPlayer::UseASpecial(GameBoard& board) {
  if (!board.playerCanUseSpecials || !WantsASpecial(board)) return false;
  // Stops at the first charged creature whose picture takes the tap, so one special is used at a
  // time.
  return std::ranges::any_of(Game::Player().characterCards, [this](auto creature) {
    return creature->stats.hasPowerCharged() && _hands.TryTap(creature->cardImage);
  });
}

bool CardPlayer::PlayTheHand(GameBoard& board) {
  if (board.cardsInHand.empty()) return false;
  // A lesson has chosen the cards: all that is left is to play them.
  if (board.TUTORIAL_TOUCH_CARDS_DISABLED) {
    const int selected = board.selectedCardsInHandCount();
    // One selected card is discarded, enough for a meld attack, and any number between does
    // nothing.
    return selected == 1 ? _hands.TryTap("DiscardButton/Hat") : selected >= board.minimumMeldSize && Attack();
  }
  if (!board.riggedCardsSelectable.empty()) return false;

  // Select answers true while a card is still wrong, which puts off the attack to a later call.
  if (const MeldMask meld = BestPlayableMeld(board)) return Select(board, meld) || Attack();

  auto loose = board.cardsInHand;
  std::erase_if(loose, [](auto card) { return card->frozenCount > 0; });
  // If the whole hand is frozen, the worst is chosen from all of it, since the minimum of an empty
  // range is undefined.
  const Card worst = std::ranges::min(loose.empty() ? board.cardsInHand : loose, {}, WorthIn(board));
  return Select(board, CardBit(worst->cardIndex)) || _hands.TryTap("DiscardButton/Hat");
}

// A card is wrong if held but not wanted, or wanted but not held. With 3, 4 and 5 wanted and 3 and
// 9 held, three touches are needed, one a call, and the next call returns false.
bool CardPlayer::Select(GameBoard& board, MeldMask wanted) {
  const auto wrong = std::ranges::find_if(board.cardsInHand, [wanted](auto card) {
    return card->playerIsHolding != MeldHolds(wanted, card->cardIndex);
  });
  if (wrong == board.cardsInHand.end()) return false;
  // The result is not looked at: even if the touch fails, the caller must not attack or discard
  // with the wrong selection.
  Touch(*wrong);
  return true;
}

bool CardPlayer::Attack() {
  const auto enemies = Game::getObjectiveController()->getCurrentEnemies();
  if (enemies.empty() || !Game::Board()->attackButtonEnabled) return false;

  const auto weakest = std::ranges::min(enemies, {}, &ObjectiveEnemy::estimatedHealth);
  // Aims at a point on the enemy's body, so unlike TryTap it does not first ask whether a finger
  // can reach it.
  _hands.Tap(Vec2(Camera::Main()->WorldToScreen(weakest->getWorldPositionForBestBoneToAttack())));
  return true;
}

bool CardPlayer::Touch(Card card) { return card->canBeTouched && _hands.TryTap(card->Object()); }
