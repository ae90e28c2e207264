/*
 * Plays special powers in a stepped skirmish and checks what they do to enemies, to the hand and
 * to the player's health. Most tests meet sturdy enemies, then call Perform, which gives one
 * reused creature the special under test and waits for the selection screen to close. Others use a
 * creature's own special, or start a routine by name on the ActionController to reach cases that
 * play would not offer. Effects may land after the screen has closed, so some tests step further
 * before they look.
 */
#include <algorithm>

#include "game/scene.h"
#include "platform/scene/resources.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/graphics/image.h"
#include "team/team_skirmish.h"

using namespace Vantu;

namespace {

class Specials : public TeamSkirmish {
 protected:
  // Hides the base version, which takes a card, so tests that want a creature's own special call
  // that one by its full name.
  void Perform(const std::string& special) {
    Prepare(special);
    TeamSkirmish::Perform(_performer);
  }

  // Whether the worst card of the hand shows its back once it has left the hand.
  bool WorstLeavesFaceDown(const std::string& special) {
    // The worst card has to be noted before the special runs, because afterwards it is no longer
    // in the hand to be found.
    Prepare(special);
    const auto worst = board->getWorstCardInHand();
    _performer->useSpecialPower();
    const auto inHand = [&] { return std::ranges::count(board->cardsInHand, worst) > 0; };
    EXPECT_TRUE(StepUntil([&] { return !inHand(); }));
    // Read at the moment the card leaves the hand, before the rest of the special plays out.
    const bool faceDown = worst && worst->getCardBackImage()->Object()->IsActive();
    EXPECT_TRUE(StepUntil([] { return !UIPowerSelectionScreen::isVisible(); }));
    return faceDown;
  }

  // Enlists the performer once, so that a test running several specials does not add a creature to
  // the row for each. Its moves are replaced by a single one, whose valueBase of 15 and damageBase
  // of 12 are the figures that tests count on: "healing_light" heals 15 and "buzz_kill" deals 12.
  void Prepare(const std::string& special) {
    if (!_performer) _performer = Enlist("bat");
    _performer->stats.specialMoves = {{.name = special, .valueBase = 15, .damageBase = 12}};
  }

  // A copy of the card indices, which stays as it was when the board changes and so can be
  // compared with a later hand.
  std::vector<int> Hand() const {
    std::vector<int> hand;
    for (const auto& card : board->cardsInHand) hand.push_back(card->cardIndex);
    return hand;
  }

  auto StrengthenedCount() const {
    return std::ranges::count_if(board->cardsInHand,
                                 [](const auto& card) { return card->strengthMultiplier > 1; });
  }

  Card _performer;
};

TEST_F(Specials, EachDealsItsDamageToEveryEnemyAndLacksNoContent) {
  const std::pair<const char*, int> kDamage[] = {
      {"splash_damage", 20}, {"termight", 15},     {"wildfire", 16},      {"fire_ball", 16},
      {"buzz_kill", 12},     {"unbeleafable", 25}, {"blood_sucker", 10},  {"thundering_stampede", 10},
      {"burrowed_time", 0},  {"dum_down", 0},      {"burning_hearts", 0}, {"fuming_mad", 0},
      {"gryphoon", 0},       {"meownificent", 0},  {"spine_tingling", 0}};
  const auto enemies = MeetSturdy("beetle dodo");
  // Enlisted before the list of missing resources is taken, so that whatever the creature's
  // arrival lacks is not blamed on a special.
  _performer = Enlist("bat");
  const auto missing = Resources::Missing();

  for (const auto& [special, damage] : kDamage) {
    // Health is refilled before each special, because the damages in the table add up to 124, more
    // than the 100 an enemy has.
    for (const Enemy enemy : enemies) enemy->stats->health = kSturdy;
    Perform(special);
    for (const Enemy enemy : enemies) EXPECT_EQ(kSturdy - enemy->stats->health, damage) << special;
  }
  for (const Enemy enemy : enemies) {
    EXPECT_EQ(enemy->stats->weaknessTurns, 10);
    EXPECT_EQ(enemy->pausedTurnsRemaining, 2);
  }
  // The shows that no creature has yet have no titles either.
  for (const auto& lack : Resources::Missing())
    EXPECT_TRUE(lack.first == "term" || missing.contains(lack)) << lack.second;
}

TEST_F(Specials, AnEnemyLeftWithNoHealthFallsOnlyAtTheEnd) {
  const auto enemies = MeetSturdy("beetle dodo");
  enemies[0]->stats->health = 4;
  const Card walrus = Enlist("walrus");
  walrus->useSpecialPower();
  ASSERT_TRUE(StepUntil([&] { return !enemies[0]->IsAlive(); }));
  StepSeconds(1);
  EXPECT_TRUE(enemies[1]->showHealth);
  // The beetle has no health left but is not yet defeated. That waits until the selection screen
  // closes, so that nobody falls in the middle of the show.
  EXPECT_FALSE(enemies[0]->defeated);
  EXPECT_TRUE(walrus->stats.consumed || walrus->stats.powerShardsCollected == 0);

  ASSERT_TRUE(StepUntil([] { return !UIPowerSelectionScreen::isVisible(); }));
  EXPECT_TRUE(enemies[0]->defeated);
  EXPECT_EQ(walrus->cardImageCG->alpha, 1);
}

TEST_F(Specials, HealingNeverPassesTheMaximum) {
  MeetSturdy("beetle dodo");
  _performer = Enlist("bat");
  player().maxHealth = 50;
  player().health = 10;
  Perform("healing_light");
  // Heals by valueBase: 10 + 15.
  EXPECT_EQ(player().health, 25);

  Perform("blood_sucker");
  // The drained health may still be on its way when the screen closes. It is 10 from each of two
  // enemies, which takes 25 to 45; a further 15 would make 60, but stops at the maximum of 50.
  StepSeconds(2);
  EXPECT_EQ(player().health, 45);
  Perform("healing_light");
  EXPECT_EQ(player().health, 50);
}

TEST_F(Specials, StrengtheningTakesTwoCardsOrAll) {
  MeetSturdy("beetle");
  Perform("spade_sparkler");
  EXPECT_EQ(StrengthenedCount(), 2);
  Perform("whole_hearted");
  // The second special passes over the two cards already strengthened, or the count would not
  // reach 4.
  EXPECT_EQ(StrengthenedCount(), 4);

  for (const auto& card : board->cardsInHand) {
    // Freezes the four cards still unstrengthened, to show that "club_lifting" reaches frozen
    // cards as well and thaws them.
    if (card->strengthMultiplier <= 1) card->addFrozenTurns(2);
  }
  Perform("club_lifting");
  EXPECT_EQ(StrengthenedCount(), 8);
  for (const auto& card : board->cardsInHand) EXPECT_EQ(card->frozenCount, 0);
}

TEST_F(Specials, TheWorstCardIsSwappedOrCut) {
  MeetSturdy("beetle");
  const auto before = Hand();
  EXPECT_TRUE(WorstLeavesFaceDown("flim_flam"));
  const auto swapped = Hand();
  EXPECT_EQ(swapped.size(), before.size());
  // Exactly one index is new, so the other seven cards stayed.
  EXPECT_EQ(std::ranges::count_if(swapped, [&](int card) { return std::ranges::count(before, card) == 0; }),
            1);

  EXPECT_TRUE(WorstLeavesFaceDown("cutting_remark"));
  EXPECT_EQ(board->cardsInHandCount(), 7);
  EXPECT_TRUE(board->TUTORIAL_PLAYER_MUST_GET_NEW_FLOP_CHOICES);
}

TEST_F(Specials, WithNoCardOrNoEnemyToActOnTheyStillEnd) {
  const Ref<ActionController> actions = Game::getActionController();
  // No skirmish has been met here, so the routine finds no enemy. It must still run to its end and
  // be taken off the count.
  const RoutineHandle rush = actions->StartRoutineNamed("special_attack_blood_sucker");
  EXPECT_TRUE(StepUntil([&] { return !rush.IsRunning(); }, 1));
  EXPECT_EQ(actions->routineCount, 0);

  MeetSturdy("beetle");
  board->cardsInHand.clear();
  Perform("cutting_remark");
  Perform("flim_flam");
  EXPECT_EQ(board->cardsInHandCount(), 0);
  EXPECT_FALSE(board->TUTORIAL_PLAYER_MUST_GET_NEW_FLOP_CHOICES);
}

TEST_F(Specials, ARefusalInMidLeapPutsEverythingBack) {
  const Enemy beetle = MeetSturdy("beetle").front();
  const Card walrus = Enlist("walrus");
  board->TUTORIAL_DISABLE_SPECIAL_MOVES = true;
  TeamSkirmish::Perform(walrus);
  StepSeconds(1);

  EXPECT_EQ(beetle->stats->health, kSturdy);
  EXPECT_TRUE(beetle->showHealth);
  // The charge is kept, which is what lets the same walrus try again below.
  EXPECT_TRUE(walrus->stats.hasPowerCharged());
  EXPECT_EQ(walrus->cardImageCG->alpha, 1);
  EXPECT_EQ(walrus->cardImage->AnchoredPosition3D(), walrus->startAnchorPosition);
  EXPECT_FALSE(Game::getActionController()->performingSpecialMove);
  EXPECT_FALSE(UIPowerSelectionScreen::isVisible());

  // Nothing is left queued to hold up the next special.
  board->TUTORIAL_DISABLE_SPECIAL_MOVES = false;
  TeamSkirmish::Perform(walrus);
  EXPECT_EQ(beetle->stats->health, kSturdy - 20);
}

TEST_F(Specials, ARoutineGivenTheWrongKindOfArgumentDoesNothing) {
  const Enemy beetle = MeetSturdy("beetle").front();
  // Hands over the beetle's scene object where the special works with a card.
  Game::getActionController()->StartRoutineNamed("special_attack_buzz_kill", beetle->Object());
  StepSeconds(3);
  EXPECT_EQ(beetle->stats->health, kSturdy);
}

TEST_F(Specials, TheFinishHoldsBackTheDyingUntilItsLightHasGathered) {
  MeetSturdy("beetle").front()->useUltimateFinish = true;
  const Ref<ActionController> actions = Game::getActionController();
  actions->StartRoutineNamed("ultimate_finish");
  StepSeconds(3);
  EXPECT_TRUE(actions->performingSpecialMove);
  StepSeconds(0.5f);
  // The finish therefore lasts between 3 and 3.5 seconds.
  EXPECT_FALSE(actions->performingSpecialMove);
}

}  // namespace
