// The shipped battles, against the things that would strand a player.

#include <gmock/gmock.h>

#include "battle/sequence/quest_system.h"
#include "game/creatures/creature_definition.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "support/booted_game.h"
#include "team/card_stats.h"

namespace {

using namespace Vantu;

int HealthOf(const std::string& creature) { return CardStats(creature).getHealthValue(); }

// Of one card for each creature named.
int Damage(std::initializer_list<const char*> attackers) {
  int damage = 0;
  for (const char* creature : attackers) damage += CardStats(creature).getAttackValue();
  return damage;
}

// The bounds work from both sides: an enemy must outlast the smaller blow and fall to the larger.
// The beetle survives three attacks of "orvia" but not six, so a change to any of these cards'
// health or attack can break the tutorial.
TEST(Campaign, TutorialEnemiesFallToTheRiggedMeldsAndNoSooner) {
  BootGame();
  EXPECT_EQ(CardStats("orvia").getSuit(), Suits::Diamonds);
  EXPECT_EQ(CardStats("whiterabbit").getSuit(), Suits::Clubs);
  EXPECT_EQ(CardStats("bat").getSuit(), Suits::Hearts);
  EXPECT_EQ(CardStats("beetle").getSuit(), Suits::Spades);

  EXPECT_GT(HealthOf("beetle"), 3 * Damage({"orvia"}));
  EXPECT_LE(HealthOf("beetle"), 6 * Damage({"orvia"}));
  EXPECT_LE(HealthOf("bat"), 5 * Damage({"whiterabbit"}));

  // The rockinghorsefly must survive a blow of three different cards and fall once a second blow,
  // of four, is added.
  const int threes = Damage({"orvia", "whiterabbit", "bat"});
  EXPECT_GT(HealthOf("rockinghorsefly"), threes);
  EXPECT_LE(HealthOf("rockinghorsefly"), threes + Damage({"orvia", "whiterabbit", "bat", "beetle"}));
  EXPECT_LE(HealthOf("card_hearts"), 4 * Damage({"bat"}));
}

TEST(Campaign, NothingDisturbsTheTutorials) {
  constexpr int kLastTutorial = 4;
  BootGame();
  QuestSystem& sequence = Game::QuestSystem();
  Game::Player().ForceBattleIndex(kLastTutorial);
  sequence.UnlockAllCreaturesUpTo(kLastTutorial);
  sequence.calculateEnemyLevels();

  EXPECT_EQ(Game::Player().UnlockedCardCount(), 4) << "a fifth creature would open the team spinner";
  // Covers all creatures, not just the unlocked ones: up to the last tutorial none may have risen
  // above level 1.
  for (const auto& creature : Game::CreatureDefinitions()) {
    EXPECT_EQ(sequence.getUpgradeLevelForCreature(creature->name), 1);
  }
  for (const int index : {1, kLastTutorial}) {
    // The intro is looked up by its name plus "_1_001", so a battle whose speech lacks that first
    // line fails here.
    EXPECT_TRUE(ScriptLocalization::Contains(sequence.GetQuestByIndex(index)->speechIntro + "_1_001"));
  }
}

TEST(Campaign, EveryCreatureIsEarnedAndEveryEnemyCanFightAndEvolve) {
  BootGame();
  Game::QuestSystem().UnlockAllCreaturesUpTo(Game::QuestSystem().QuestCount());

  for (const auto& creature : Game::CreatureDefinitions()) {
    SCOPED_TRACE(creature->name);
    EXPECT_TRUE(Game::Player().hasUnlockedCard(creature->name));
    const CardStats stats(creature->name);
    EXPECT_EQ(stats.getSuit(), creature->suit);
    // Creatures that are no enemies need neither attacks nor evolved forms, so the rest does not
    // apply to them.
    if (!creature->isEnemy) continue;

    EXPECT_TRUE(stats.getRandomAttack());
    for (const char* form : {"_1", "_2"}) EXPECT_TRUE(Template::Find(stats.name + form));
    for (const auto& attack : stats.enemyAttacks) {
      EXPECT_THAT(attack.turns, testing::AllOf(testing::Ge(1), testing::Le(3)));
      const bool mustHoldTheBoard = attack.name == "stealcard" || attack.name == "swaprandomcard";
      // An equality, so it holds both ways: these two attacks must use "idle", and no other attack
      // may.
      EXPECT_EQ(attack.animation == "idle", mustHoldTheBoard);
    }
  }
}

// A battle that cannot be generated would block its save for good.
class GeneratedBattles : public testing::TestWithParam<int> {};

// Battles are generated in rising order, and each is given the log of those before it. The log
// therefore starts empty for every seed, and the first exception ends the test, as later battles
// would build on a gap.
TEST_P(GeneratedBattles, GoOnToTheThousandth) {
  constexpr int kSeedsInAShard = 5;
  BootGame();
  QuestSystem& sequence = Game::QuestSystem();
  sequence.UnlockAllCreaturesUpTo(sequence.QuestCount());
  const auto creatures = Game::Player().UnlockedCreatureNames();

  for (int run = 0; run < kSeedsInAShard; ++run) {
    // Shard and run together number the seeds from 0 to 19 without overlap: shard 2, run 3 is
    // number 13 and adds 130091 to the base seed.
    const int seed = sequence.Seed + 10007 * (GetParam() * kSeedsInAShard + run);
    QuestSystem::BattleLog log;
    for (int index = sequence.QuestCount(); index <= 1000; ++index) {
      ASSERT_NO_THROW(log.push_back(sequence.GenerateBattle(seed + index, index, creatures, log)))
          << seed << " " << index;
    }
  }
}

// The upper bound is left out, so the shards are 0 to 3. With five seeds in each that makes the
// twenty of the name.
INSTANTIATE_TEST_SUITE_P(TwentySeeds, GeneratedBattles, testing::Range(0, 4));

}  // namespace
