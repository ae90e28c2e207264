/*
 * Checks single enemies: how they count down and strike, how they freeze and take wounds, and what
 * their special attacks do to the player and the hand. TakeTurn lets an enemy go through a turn,
 * while Suffer makes it carry out a named attack straight away. The results are read from the
 * player's lost health, from the enemy's meter and from the cards on the board. As wounds add up
 * within a test, later checks include the damage of earlier attacks.
 */
#include "battle/enemy/footstep.h"
#include "battle/skirmish.h"
#include "board/cards/drag_drop_card.h"
#include "game/run.h"
#include "platform/physics/raycast.h"
#include "platform/render/camera.h"

namespace {

using namespace Vantu;

class Enemies : public Skirmish {
 protected:
  // Health lost so far, summed over all attacks since the player was last at full health.
  static int Wounds() { return Game::Player().maxHealth - Game::Player().health; }

  static int FootstepsShown(Enemy enemy) {
    return static_cast<int>(std::ranges::count_if(enemy->footstepMarkers, &Footstep::isVisible));
  }

  void Deal(int cards) {
    board->resetCardsInPack(true);
    while (board->cardsInHandCount() < cards) board->createTotallyRandomCardForHand();
    board->moveCardsToPlayingPosition(true);
  }

  int CardsThat(auto test) const { return static_cast<int>(std::ranges::count_if(board->cardsInHand, test)); }
};

TEST_F(Enemies, CountDownWithAHopEachTurnAndThenStrikeOnce) {
  const Enemy beetle = MeetOne("beetle");
  EXPECT_NEAR(beetle->originalPosition.y, 0, 0.01f);

  float distance = 100;
  for (const int countdown : {3, 2, 1}) {
    EXPECT_EQ(OnMeter(beetle, "CountdownValue"), std::to_string(countdown));
    EXPECT_EQ(FootstepsShown(beetle), countdown - 1);
    // Compares the new distance with the last one and stores the new one in the same step. Each
    // hop must bring the enemy more than one unit closer; the start value of 100 lets the first
    // round pass.
    EXPECT_LT(beetle->Object()->Position().z, std::exchange(distance, beetle->Object()->Position().z) - 1);
    EXPECT_EQ(Wounds(), 0);
    TakeTurn(beetle);
  }
  // Three turns, one blow. Then the countdown is back at 3, and the enemy stands on the footstep
  // that belongs to it.
  EXPECT_EQ(Wounds(), beetle->stats->enemyAttackBase);
  EXPECT_EQ(beetle->attackTurns, 3);
  EXPECT_NEAR(beetle->Object()->Position().z, beetle->getFootstepPosition(2).z, 0.01f);
}

// A big figure is shrunk to fit its lane: where the game thinks its bones are, and so where it is tapped,
// must shrink with it.
TEST_F(Enemies, AreStruckWhereTheirBestBoneIsDrawnAtAnyScale) {
  const Enemy fly = MeetOne("rockinghorsefly");
  fly->skeletonAnimation->Clear();  // at rest, so that only the scale moves its bones
  for (const float scale : {1.f, 0.5f, 1.5f}) {
    fly->Object()->SetLocalScale(scale);
    const Vec3 bone = fly->getWorldPositionForBestBoneToAttack();
    // Sends a ray through the point on the screen where the bone appears, as a tap there would. If
    // bone and collider did not shrink alike, it would miss or hit something else.
    const auto hit = Physics::Raycast(Camera::Main()->ScreenRay(Vec2(Camera::Main()->WorldToScreen(bone))));
    ASSERT_TRUE(hit) << "at scale " << scale;
    EXPECT_TRUE(hit->object == fly->Object()) << "at scale " << scale << " it hit " << hit->object->Name();
  }
}

TEST_F(Enemies, ThatArriveAfterTheFirstKillStrikeAtOnce) {
  // Set before the enemy arrives. Its first turn then has to wound, where it would otherwise take
  // three.
  board->CREATURES_DEFEATED_COUNT = 1;
  TakeTurn(MeetOne("beetle"));
  EXPECT_GT(Wounds(), 0);
}

TEST_F(Enemies, KeepTheirCountdownWhileFrozenAndGetTheirNameBack) {
  const Enemy beetle = MeetOne("beetle");
  beetle->setPausedTurns(2);
  // Returns the frozen turns that are left, 1 of 2. The second call thaws the enemy, and the
  // countdown still reads 3, so neither call has cost a turn.
  EXPECT_EQ(beetle->performAction(), 1);
  EXPECT_EQ(OnMeter(beetle, "Countdown_Text"), "Frozen");
  EXPECT_EQ(beetle->skeletonAnimation->speed, 0);

  beetle->performAction();
  EXPECT_EQ(OnMeter(beetle, "Countdown_Text"), "Beetle");
  EXPECT_EQ(OnMeter(beetle, "CountdownValue"), "3");
  EXPECT_EQ(beetle->skeletonAnimation->speed, 1);
}

TEST_F(Enemies, ShowExactlyTheirHealthOnAMeterAtRest) {
  const Enemy beetle = MeetOne("beetle");
  beetle->stats->healthBase = beetle->stats->health = 13;
  beetle->updateStartingHealth();

  for (int health = 12; health >= 0; --health) {
    // Twelve blows of 1 take the health from 13 to 1. The last one does 5, to show that the meter
    // stops at 0 instead of going below it.
    beetle->damageHealth(health == 0 ? 5 : 1);
    EXPECT_FALSE(beetle->hasFinishedAllActions());
    ASSERT_TRUE(StepUntil([&] { return beetle->hasFinishedAllActions(); }));
    EXPECT_EQ(OnMeter(beetle, "BarLevelValue"), std::to_string(health));
  }
  EXPECT_FALSE(beetle->defeated) << "killing is the board's business";
}

TEST_F(Enemies, NeverHoldUpTheBoardForAWoundThatWasUndoneOrAnAttackThatTheyLack) {
  const Enemy beetle = MeetOne("beetle");
  beetle->damageHealth(5);
  beetle->increaseHealth(50);
  // Healing by 50 after a wound of 5 must stop at the original health.
  EXPECT_EQ(beetle->stats->health, beetle->originalHealth);

  beetle->stats->enemyAttacks.clear();
  beetle->chosenEnemyAttack = nullptr;
  // The strike is due this very turn, but there is no attack to make. The turn must still end,
  // with a new countdown of at least 2 and no harm done.
  beetle->attackTurns = 1;
  TakeTurn(beetle);
  EXPECT_GE(beetle->attackTurns, 2);
  EXPECT_EQ(Wounds(), 0);
}

TEST_F(Enemies, StayWeakAfterAPlainBlowButNotAfterAnyOther) {
  const Enemy beetle = MeetOne("beetle");
  const int blow = beetle->stats->getEnemyAttackValue();
  beetle->setWeaknessStatus();
  Suffer(beetle, "attack2");
  Suffer(beetle, "burnrandomcard");
  // Two attacks together cost a single normal blow, because of the weakness. `blow` was read
  // before the weakness was set, and the attack value must be back at it afterwards.
  EXPECT_EQ(Wounds(), blow);
  EXPECT_EQ(beetle->stats->getEnemyAttackValue(), blow);
}

TEST_F(Enemies, DrainHealthStealGoldOrOnlyGoThroughTheMotions) {
  const Enemy bat = MeetOne("bat");
  Game::Player().goldThisQuest = 6;
  Suffer(bat, "stealgold");
  Suffer(bat, "porcupunch");
  EXPECT_EQ(Game::Player().goldThisQuest, 5);
  EXPECT_EQ(Wounds(), 0);

  // Wounded first, because healing stops at the original health and the gain could not be seen on
  // an unhurt bat. It must win back exactly what the player loses.
  bat->damageHealth(20);
  Suffer(bat, "bloodsucker", "idle");
  EXPECT_GT(Wounds(), 0);
  EXPECT_EQ(bat->stats->health, bat->originalHealth - 20 + Wounds());
}

TEST_F(Enemies, MeddleWithTheHand) {
  const Enemy beetle = MeetOne("beetle");
  Deal(5);
  for (const char* attack : {"burnrandomcard", "freezerandomcard", "weakenrandomcard"})
    Suffer(beetle, attack);
  // The burnt card must not be frozen as well, so burning and freezing have to fall on different
  // cards.
  EXPECT_EQ(CardsThat([](auto card) { return card->burnCount == 1 && card->frozenCount == 0; }), 1);
  EXPECT_EQ(CardsThat([](auto card) { return card->frozenCount > 0; }), 1);
  EXPECT_EQ(CardsThat([](auto card) { return card->strengthMultiplier < 1; }), 1);

  // A copy of the hand, so that the card swapped in can be told from the four that stayed.
  const auto before = board->cardsInHand;
  Suffer(beetle, "swaprandomcard", "idle");
  EXPECT_EQ(CardsThat([&](auto card) { return std::ranges::count(before, card) == 0; }), 1);
  EXPECT_EQ(
      CardsThat([](auto card) { return card->Object()->IsActive() && !card->underSpecialPowerControl; }), 5);

  Suffer(beetle, "stealcard", "idle");
  EXPECT_EQ(board->cardsInHandCount(), 4);
  EXPECT_EQ(CardsThat([](auto card) { return card->playerAppearsHolding; }), 0);
  // Five attacks have been made by now, three in the loop, the swap and the theft, and each also
  // struck for the full value.
  EXPECT_EQ(Wounds(), 5 * beetle->stats->getEnemyAttackValue());
}

TEST_F(Enemies, OnlyHitAnEmptyHand) {
  const Enemy beetle = MeetOne("beetle");
  for (const char* attack : {"stealcard", "swaprandomcard", "freezerandomcard", "weakenrandomclub"}) {
    Suffer(beetle, attack, "idle");
  }
  // There is no card to steal, swap, freeze or weaken, yet each of the four attacks must still
  // strike and not wait for one.
  EXPECT_EQ(Wounds(), 4 * beetle->stats->getEnemyAttackValue());
}

}  // namespace
