/*
 * Hands the player the pocket watch after a speech, then has a run of five spades played to charge
 * it. main rigs the hand and closes it to touch, ReceiveWatch plays the speech and the tip, and
 * WindWatch opens the hand for the run alone. After that the board is restored and the player's
 * turns are noted until the enemies are dead.
 */
#include "board/game_board.h"
#include "core/logging/breadcrumb_logger.h"
#include "game/run.h"
#include "map/walk/free_roam_controller.h"
#include "platform/routines/waits.h"
#include "player/player.h"
#include "tasks/dialogue/ui_character_dialogue.h"
#include "tasks/tutorials/lessons.h"

namespace Vantu {
namespace {

constexpr int kRunLength = 5;

}  // namespace

Routine Script_Tutorial_PocketWatch::main() {
  if (LeaveIfLearnt("tutorial_pocketwatch")) co_return;

  HideDistractions();
  Breadcrumbs().SetPhase("WATCH_TUTORIAL");
  Game::Player().setLastLocationPlayed("Underwood");
  gameBoard->TUTORIAL_HIDE_CARD_COUNT = true;
  gameBoard->TUTORIAL_CARD_HINT_DISABLED = true;
  gameBoard->TUTORIAL_START_WITH_NINE_CARDS = true;
  gameBoard->TUTORIAL_TOUCH_TEAM_DISABLED = true;
  gameBoard->TUTORIAL_EXTRA_CARD_HIGHLIGHT = true;
  gameBoard->TUTORIAL_MINIMUM_CARDS_FOR_ATTACK = kRunLength;
  gameBoard->discardArrowsEnabled = false;
  Rig({Diamonds(8), Clubs(kJack), Hearts(7)});
  // These five and the three above make up the first hand, so the run from ten to ace needs no
  // picking.
  Rig({Spades(10), Spades(kJack), Spades(kQueen), Spades(kKing), Spades(kAce)});
  Walk().setMovementEnabled(false, true);
  AllowTouch(false);

  co_await ReceiveWatch();
  co_await WindWatch();
  AllowTouch(true);
  RestoreBoard();

  NoteTurns(true);
  co_await WaitUntilEnemyDead(EnemiesCalled(""));
  NoteTurns(false);
  Note("END_TUTORIAL");
}

Routine Script_Tutorial_PocketWatch::ReceiveWatch() {
  // Set before the speech is over, so that the party stands still through the tip; WalkOn below
  // sets it moving again.
  UICharacterDialogue::instance->TUTORIAL_STAY_PUT = true;
  co_await WaitForSpeech();
  UICharacterDialogue::instance->TUTORIAL_STAY_PUT = false;
  co_await Seconds(1);

  Note("POCKET_WATCH_TIP");
  PlayFanfare();
  co_await Explain("PocketWatchTip");
  WalkOn();
}

Routine Script_Tutorial_PocketWatch::WindWatch() {
  co_await WaitForCardsInHand();
  co_await WaitForCardsToSettle();
  Note("CHARGE_TIP");
  co_await Instruct("PocketWatchChargeTip");

  AllowTouch(true);
  Walk().enableScreenBlur(true);
  Force({Spades(10), Spades(kJack), Spades(kQueen), Spades(kKing), Spades(kAce)});
  co_await WaitForSelectedCardsInHand(kRunLength);
  // Shut as soon as five are selected, so that the choice cannot be changed while the tip fades.
  AllowTouch(false);
  Walk().enableScreenBlur(false);
  co_await FadeLastTip();
  co_await WaitWhileHandIsFull();
  co_await WaitForCardsToSettle();
}

}  // namespace Vantu
