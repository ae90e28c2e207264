/*
 * Teaches sets in a battle whose deals are stacked from first hand to last pick. CompanionsJoin
 * plays the speech and unlocks two cards, TeachSet has three threes played, TeachLargeSet four
 * fours, and TeachHints switches the board's hints on and leaves the player to choose four cards.
 * The lessons depend on their order, as each pick joins cards left over from the hand before. main
 * notes the deaths and marks the objective at the end.
 */
#include "battle/encounter/objective_controller.h"
#include "battle/enemy/objective_enemy.h"
#include "board/game_board.h"
#include "core/logging/breadcrumb_logger.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/walk/free_roam_controller.h"
#include "platform/routines/waits.h"
#include "player/player.h"
#include "tasks/dialogue/ui_character_dialogue.h"
#include "tasks/tutorials/lessons.h"
#include "team/card.h"
#include "ui/waits.h"

namespace Vantu {
namespace {

constexpr const char* kObjective = "tutorial_sets";

void Recruit(std::string_view creature) {
  // unlockCard may give back no card, and then there is no experience to add.
  if (const Ref<Card> card = Game::Player().unlockCard(creature, true)) card->stats.addXP(1);
}

}  // namespace

Routine Script_Tutorial_Sets::main() {
  if (LeaveIfLearnt(kObjective)) co_return;
  co_await WaitForLevelTransition();

  Breadcrumbs().SetPhase("TUTORIAL_SETS");
  HideDistractions();
  Game::Player().setLastLocationPlayed("Underwood");
  AllowOnlyMelding();
  UICharacterDialogue::instance->TUTORIAL_STAY_PUT = true;
  // Threes of diamonds, clubs and hearts are the first set. The four of clubs stays behind for the
  // three fours of the second deal, and the aces of diamonds and clubs and the 8 and 10 of hearts
  // for the third.
  Rig({Diamonds(3), Diamonds(kAce), Clubs(3), Clubs(4), Clubs(kAce), Hearts(3), Hearts(8), Hearts(10)});
  Rig({Spades(4), Hearts(4), Clubs(7), Diamonds(4), Diamonds(9)});
  Rig({Hearts(9), Hearts(7), Clubs(kKing), Hearts(kAce), Spades(kAce)});
  gameBoard->discardArrowsEnabled = false;
  Walk().setMovementEnabled(false, true);
  AllowTouch(false);
  _fly = FirstEnemyCalled("rockinghorsefly");
  _heartsCard = FirstEnemyCalled("card_hearts");

  co_await CompanionsJoin();
  co_await TeachSet();
  co_await TeachLargeSet();
  co_await WaitForSpoils(_fly, "ENEMY_DEAD", 2);
  Note("COLLECTED_COINS");
  // Closes TURN_3, which TeachLargeSet left open so that it covers the fly's death and coins.
  Breadcrumbs().EndSection();

  co_await TeachHints();
  Note("FINISH_HIM");
  co_await WaitForSpoils(_heartsCard, "ENEMY_DEAD", 5);
  Note("COLLECTED_REWARDS");
  co_await Seconds(0.5f);
  co_await FadeLastTip();

  Game::Player().forcedChestReward = "tutorial_first_chest";
  // Set after the last enemy's loot, so a battle abandoned earlier is taught again from the start.
  Game::Player().setObjectiveComplete(kObjective);
  gameBoard->TUTORIAL_MINIMUM_CARDS_FOR_ATTACK = 3;
  Note("END_TUTORIAL");
}

Routine Script_Tutorial_Sets::CompanionsJoin() {
  Note("INTRO_DIALOGUE");
  co_await WaitForSpeech();
  co_await Seconds(1);
  Note("INTRODUCE_COMPANIONS");
  PlayFanfare();
  co_await Explain("AuthorCardsTip");

  for (const auto& enemy : EnemiesCalled("")) enemy->setAttackTurns(1);
  UICharacterDialogue::instance->TUTORIAL_STAY_PUT = false;
  Recruit("beetle");
  co_await Seconds(0.5f);
  Recruit("bat");
  Note("COMPANIONS_JOINED");
  WalkOn();
}

Routine Script_Tutorial_Sets::TeachSet() {
  co_await WaitForCardsInHand();
  co_await WaitForCardsToSettle();
  Note("MELD_SET_TIP");
  co_await Explain("MeldSetTip");

  AllowTouch(true);
  Force({Diamonds(3), Clubs(3), Hearts(3)});
  Breadcrumbs().BeginSection("TURN 1");
  Note("SHOW_TIP");
  co_await Instruct("SelectFirstSetTip");
  co_await WaitForSelectedCardsInHand(3);
  AllowTouch(false);
  Walk().enableScreenBlur(false);
  Game::getObjectiveController()->showHealthMeters();
  co_await FadeLastTip();
  Breadcrumbs().EndSection();
  co_await WaitWhileHandIsFull();
  gameBoard->TUTORIAL_START_WITH_NINE_CARDS = false;
}

Routine Script_Tutorial_Sets::TeachLargeSet() {
  // Can be forced before the row arrives, as the hand has been shut since the first set was
  // selected and opens again in LetPlayerPick.
  Force({Diamonds(4), Spades(4), Hearts(4)});
  co_await WaitForChoiceRow();
  Breadcrumbs().BeginSection("TURN 2");
  Note("SHOW_TIP");
  co_await Instruct("SelectAnyTip");
  co_await LetPlayerPick(1);

  // With a minimum of three, the fours just picked could be played without the four of clubs.
  gameBoard->TUTORIAL_MINIMUM_CARDS_FOR_ATTACK = 4;
  AllowTouch(true);
  Force({Diamonds(4), Clubs(4), Hearts(4), Spades(4)});
  Breadcrumbs().NextSection("TURN_3");
  Note("SHOW_TIP");
  co_await Instruct("SelectBigSetTip");
  co_await WaitForSelectedCardsInHand(4);
  AllowTouch(false);
  co_await FadeLastTip();
}

Routine Script_Tutorial_Sets::TeachHints() {
  co_await WaitWhileHandIsFull();
  Force({Spades(kAce), Hearts(7), Hearts(kAce)});
  // Lowered only after the wait above has seen the four fours leave the hand.
  gameBoard->TUTORIAL_MINIMUM_CARDS_FOR_ATTACK = 3;
  co_await WaitForChoiceRow();
  gameBoard->TUTORIAL_HIDE_CARD_COUNT = false;
  Breadcrumbs().BeginSection("TURN 4");
  Note("FLASHING_TIP");
  co_await Instruct("SelectFlashingTip");
  co_await LetPlayerPick(1);

  Breadcrumbs().NextSection("TURN 5");
  Walk().enableScreenBlur(true);
  Note("HEARTS_RUN_TIP");
  co_await Explain("SelectHeartsRunTip");
  Walk().enableScreenBlur(false);
  gameBoard->TUTORIAL_EXTRA_CARD_HIGHLIGHT = false;
  gameBoard->TUTORIAL_CARD_HINT_DISABLED = false;
  AllowTouch(true);
  // Nothing new is forced here, so four selected cards of the player's own choosing end the wait.
  co_await WaitForSelectedCardsInHand(4);
  co_await FadeLastTip();
  Breadcrumbs().EndSection();
  co_await WaitWhileHandIsFull();
}

}  // namespace Vantu
