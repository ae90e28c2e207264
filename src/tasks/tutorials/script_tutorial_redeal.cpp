/*
 * Teaches the redeal by dealing a row that helps nobody and a better one behind it. main stacks
 * the cards and closes the hand, and TeachRedeal opens the redeal button for a single use before
 * the player picks from the new row. The enemies are looked up after the lesson, and the board is
 * restored once the beetles' loot is gathered.
 */
#include "board/game_board.h"
#include "core/logging/breadcrumb_logger.h"
#include "game/run.h"
#include "platform/routines/waits.h"
#include "player/player.h"
#include "tasks/tutorials/lessons.h"

namespace Vantu {

Routine Script_Tutorial_Redeal::main() {
  if (LeaveIfLearnt("tutorial_redeal")) co_return;

  Breadcrumbs().SetPhase("REDEAL_TUTORIAL");
  HideDistractions();
  Game::Player().setLastLocationPlayed("Underwood");
  gameBoard->TUTORIAL_HIDE_CARD_COUNT = true;
  gameBoard->TUTORIAL_CARD_HINT_DISABLED = true;
  gameBoard->TUTORIAL_START_WITH_NINE_CARDS = false;
  gameBoard->TUTORIAL_TOUCH_TEAM_DISABLED = true;
  gameBoard->TUTORIAL_EXTRA_CARD_HIGHLIGHT = true;
  Rig({Diamonds(7), Clubs(7), Hearts(3), Hearts(10), Spades(10)});
  Rig({Clubs(2), Clubs(4), Hearts(6)});
  // The hand holds two sevens and two tens, and the row of 2, 4 and 6 adds to neither. After the
  // redeal, the two tens and the seven forced below make four tens and three sevens.
  Rig({Diamonds(10), Clubs(10), Hearts(7), Spades(7), Hearts(4), Hearts(5)});
  AllowTouch(false);

  co_await TeachRedeal();
  _beetles = EnemiesCalled("beetle");
  _dodo = FirstEnemyCalled("dodo");
  NoteTurns(true);
  co_await WaitForSpoils(_beetles, "BEETLES_DEAD", 2);
  Note("COINS_COLLECTED");
  RestoreBoard();

  Note("FINISH_IT");
  co_await WaitUntilEnemyDead(_dodo);
  NoteTurns(false);
  // The dodo's death was awaited above so that turn notes stop at once; with no enemies to wait
  // for, this covers the note and the loot.
  co_await WaitForSpoils({}, "ENEMY_DEAD", 5);
  Note("COLLECTED_REWARDS");
  Note("END_TUTORIAL");
}

Routine Script_Tutorial_Redeal::TeachRedeal() {
  Breadcrumbs().BeginSection("TURN_1");
  // The button works before the tip asks for it, and there is only one redeal to a turn.
  gameBoard->TUTORIAL_DISABLE_REDEAL = true;
  co_await WaitForChoiceRow();
  co_await Seconds(0.5f);

  Note("REDEAL_TIP");
  gameBoard->showRedealHintArrow(true);
  co_await Instruct("RedealTip");
  gameBoard->TUTORIAL_DISABLE_REDEAL = false;
  // Moving cards are the sign that the button was pressed. This holds because WaitForChoiceRow has
  // let the cards come to rest first.
  co_await Until([this] { return gameBoard->cardsStillAnimating(); });
  gameBoard->TUTORIAL_DISABLE_REDEAL = true;
  gameBoard->showRedealHintArrow(false);
  co_await FadeLastTip();
  co_await WaitForCardsToSettle();

  Note("PLAYER_USED_REDEAL");
  co_await Instruct("RedealWorksTip");
  Force({Diamonds(10), Clubs(10), Hearts(7)});
  AllowTouch(true);
  co_await WaitForPlayerToPickCards();
  co_await FadeLastTip();
  co_await WaitForCardsToSettle();
  AllowTouch(true);
  gameBoard->TUTORIAL_DISABLE_REDEAL = false;
  Breadcrumbs().EndSection();
}

}  // namespace Vantu
