/*
 * Turns the battle with index 2 into a lesson: throw away a useless card, then complete a run of
 * five clubs. main sets the board's switches and stacks the deals, then awaits TeachDiscard and
 * CompleteRun in that order, because the second starts from the hand and the touch lock that the
 * first leaves behind. TeachDiscard also finds the two enemies whose deaths main waits for later.
 * Once the bat's coins are gathered the board is restored, and the script just follows the rest of
 * the fight and notes it.
 */
#include "board/game_board.h"
#include "core/logging/breadcrumb_logger.h"
#include "game/run.h"
#include "map/walk/free_roam_controller.h"
#include "platform/routines/waits.h"
#include "player/player.h"
#include "tasks/tutorials/lessons.h"

namespace Vantu {
namespace {

constexpr int kBattleIndex = 2;
constexpr int kRunLength = 5;

}  // namespace

Routine Script_Tutorial_Basics::main() {
  if (Game::Player().BattleIndex() != kBattleIndex) co_return;

  Breadcrumbs().SetPhase("DISCARD_TUTORIAL");
  gameBoard->TUTORIAL_CARD_HINT_DISABLED = true;
  gameBoard->TUTORIAL_START_WITH_NINE_CARDS = true;
  gameBoard->TUTORIAL_DISABLE_SPECIAL_MOVES = true;
  gameBoard->TUTORIAL_ENEMIES_PAUSED = true;
  gameBoard->TUTORIAL_DISABLE_REDEAL = true;
  gameBoard->hideRedealButton();
  // Clubs 4, 5, 7 and 8 lack just the six, which the second deal brings; the two of spades fits
  // nothing and is the card to throw away.
  Rig({Diamonds(kAce), Clubs(4), Clubs(5), Clubs(7), Clubs(8), Hearts(kKing), Spades(kKing), Spades(2)});
  Rig({Diamonds(kKing), Clubs(6), Clubs(kKing)});
  Rig({Diamonds(2), Diamonds(3), Diamonds(4), Hearts(7), Hearts(8), Hearts(9)});
  Force({Spades(2)});
  gameBoard->TUTORIAL_MINIMUM_CARDS_FOR_ATTACK = kRunLength;

  co_await TeachDiscard();
  co_await CompleteRun();
  co_await WaitForSpoils(_bat, "BAT_DEAD", 2);
  Note("COINS_COLLECTED");
  // Closes TURN_2, which CompleteRun opened, so the section takes in the bat's death and its coins
  // as well.
  Breadcrumbs().EndSection();
  AllowTouch(true);
  RestoreBoard();

  Note("FINISH_HER");
  co_await WaitForSpoils(_beetle, "ENEMY_DEAD", 5);
  Note("COLLECTED_REWARDS");
  Note("END_TUTORIAL");
}

Routine Script_Tutorial_Basics::TeachDiscard() {
  co_await WaitForCardsInHand();
  co_await WaitForCardsToSettle();
  Breadcrumbs().BeginSection("TURN_1");
  Note("NO_ATTACK_TIP");
  co_await Explain("NoAttackTip");
  Note("DISCARD_TIP");
  co_await Instruct("ThrowAwayTwoCardsTip");
  co_await Seconds(0.5f);

  // Both must be found before this routine returns, because main waits on these lists afterwards.
  _bat = FirstEnemyCalled("bat");
  _beetle = FirstEnemyCalled("beetle");
  gameBoard->TUTORIAL_EXTRA_CARD_HIGHLIGHT = true;
  // A quick player may have thrown it away by now.
  co_await Until([this] {
    return gameBoard->selectedCardsInHandCount() == 1 ||
           gameBoard->cardsInHandCount() < GameBoard::MaxPlayerCardsCount;
  });
  gameBoard->TUTORIAL_DISABLE_DISCARDING = false;
  co_await FadeLastTip();
  gameBoard->calculateBestMelds(false);
  AllowTouch(false);
  gameBoard->TUTORIAL_START_WITH_NINE_CARDS = false;
  co_await WaitWhileHandIsFull();
  AllowTouch(true);
  co_await WaitForCardsToSettle();
  co_await Seconds(0.5f);

  Note("BETTER_CARDS_TIP");
  co_await Explain("HopeForBetterCardsTip");
  Walk().enableScreenBlur(false);
  gameBoard->TUTORIAL_DISABLE_EARLY_ATTACK_INDICATOR = false;
  co_await Seconds(1);
  gameBoard->TUTORIAL_ENEMIES_PAUSED = false;
  Breadcrumbs().EndSection();
  // Keeps the hand shut until LetPlayerPick opens it in CompleteRun, by which time the six has
  // been forced.
  AllowTouch(false);
}

Routine Script_Tutorial_Basics::CompleteRun() {
  co_await WaitForChoiceRow();
  co_await Seconds(0.5f);
  Breadcrumbs().BeginSection("TURN_2");
  Note("6_CLUBS_TIP");
  co_await Instruct("SelectSixClubsTip");
  Force({Clubs(6)});
  co_await LetPlayerPick(1.5f);

  Note("LARGE_RUN_TIP");
  co_await Explain("SelectLargeRun");
  AllowTouch(true);
  Force({Clubs(4), Clubs(5), Clubs(6), Clubs(7), Clubs(8)});
  co_await WaitForSelectedCardsInHand(kRunLength);
  co_await WaitWhileHandIsFull();
}

}  // namespace Vantu
