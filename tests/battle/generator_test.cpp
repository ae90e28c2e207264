/*
 * Checks the battle generator, its selector and its scoring rules against a roster of four
 * enemies. Wave and Battle turn words into the definitions that the rules score. Generate runs the
 * whole generator on seeded chance, while ScriptedRolls fixes the rolls where a test depends on
 * them.
 */
#include <deque>

#include <gmock/gmock.h>

#include "battle/generator/constraints.h"
#include "core/extensions/text.h"

namespace {

using namespace Orvia::BattleGenerator;
using namespace Vantu;

const std::vector<EnemyDefinition> kRoster{
    {"bat", {1, 20}}, {"beetle", {1, 30}}, {"dodo", {1, 60}}, {"walrus", {1, 200}}};

BattleWave Wave(std::string_view names) {
  BattleWave wave;
  for (const std::string& name : Extensions::Words(names))
    wave.Add(*std::ranges::find(kRoster, name, &EnemyDefinition::name));
  return wave;
}

BattleDefinition Battle(int index, std::vector<std::string_view> waves, bool boss = false) {
  auto battle = BattleDefinition::Create(index, boss);
  for (const std::string_view wave : waves) battle.AddWave(Wave(wave));
  return battle;
}

struct ScriptedRolls : IRandomGenerator {
  explicit ScriptedRolls(std::deque<int> rolls = {}) : left(std::move(rolls)) {}
  int Generate(int) override {
    // An empty script throws std::out_of_range here, so a roll the test did not plan for fails it.
    const int roll = left.at(0);
    left.pop_front();
    return roll;
  }

  std::deque<int> left;
};

BattleDefinition Generate(BattleOptions options, int seed = 1,
                          std::vector<EnemyDefinition> roster = kRoster) {
  MersenneTwisterNumberGenerator rng(seed);
  Generator generator(rng, options, std::move(roster));
  generator.AddConstraint(DuplicateConsecutiveWaveConstraint());
  return generator.Generate();
}

TEST(BattleWave, EqualsItsReversalAndItsTwinsButNotTheOtherWayRound) {
  EXPECT_TRUE(Wave("bat beetle").Equals(Wave("beetle bat")));
  EXPECT_TRUE(Wave("bat beetle").Equals(Wave("bat bat")));
  EXPECT_FALSE(Wave("bat bat").Equals(Wave("bat beetle")));
  EXPECT_FALSE(Wave("bat").Equals(Wave("bat bat")));
}

TEST(Generator, MakesBossesAtItsIntervalAndNoneWithoutOne) {
  EXPECT_TRUE(Generate({.bossBattleFrequency = 5, .battleIndex = 10}).isBossBattle);
  EXPECT_FALSE(Generate({.bossBattleFrequency = 5, .battleIndex = 11}).isBossBattle);
  // Plain remainders would not do here: index % 0 is undefined, and 4 % -1 is 0, which would make
  // battle 4 a boss.
  EXPECT_FALSE(Generate({.bossBattleFrequency = 0, .battleIndex = 0}).isBossBattle);
  EXPECT_FALSE(Generate({.bossBattleFrequency = -1, .battleIndex = 4}).isBossBattle);
}

TEST(Generator, RepeatsItselfForOneSeedAndPairsEnemiesByChance) {
  const BattleOptions pairs{.multipleEnemyProbability = 100};
  EXPECT_EQ(Generate(pairs, 7).ToString(), Generate(pairs, 7).ToString());
  EXPECT_NE(Generate(pairs, 7).ToString(), Generate(pairs, 8).ToString());
  for (const BattleWave& wave : Generate(pairs).Waves) EXPECT_EQ(wave.Enemies().size(), 2u);
  for (const BattleWave& wave : Generate({}).Waves) EXPECT_EQ(wave.Enemies().size(), 1u);
}

TEST(Generator, GivesUpOnARosterThatCannotMeetItsRules) {
  // With nothing but bats, a second wave can only repeat the first, which the rule added in
  // Generate scores 0.
  EXPECT_THAT([] { Generate({}, 1, {kRoster[0]}); },
              testing::ThrowsMessage<std::runtime_error>("Unable to generate battle."));
  EXPECT_THROW(Generate({}, 1, {}), std::out_of_range);
}

TEST(Selector, PicksAmongTheBestOfTheFirstBatchThatHasAny) {
  ScriptedRolls rng({1});
  int next = 0;
  const auto score = [](int candidate) {
    return candidate == 11 ? 5 : candidate == 13 || candidate == 17 ? 9 : 0;
  };
  // Candidates come in batches of ten. 0 to 9 all score 0, so a second batch is drawn; there 13
  // and 17 share the best score, 9, and the roll of 1 picks the second.
  EXPECT_EQ(Selector(rng, 0).Select([&] { return next++; }, score), 17);
  EXPECT_EQ(next, 20);
}

TEST(Constraints, ScoreBattles) {
  ScriptedRolls rng;
  const BattleOptions options{.idealEnemyHealth = 100, .idealBossEnemyHealth = 70};
  const BattleLog log{Battle(3, {"dodo", "bat", "bat"}), Battle(3, {"bat beetle", "dodo", "bat"}),
                      Battle(9, {"dodo"})};
  const auto score = [&](const IBattleConstraint& rule, const BattleDefinition& battle) {
    return rule.Evaluate(rng, options, battle, log);
  };

  EXPECT_EQ(score(LimitCreatureAppearancesPerBattle(1), Battle(4, {"bat", "beetle", "bat"})), 0);
  EXPECT_EQ(score(LimitCreatureAppearancesPerBattle(2), Battle(4, {"bat", "beetle", "bat"})), 100);

  // Health 20 + 30 + 20 = 70 scores 70 against the ideal of 100, and 100 against the boss ideal of
  // 70. Walrus and bat, at 220, overshoot too far to score.
  EXPECT_EQ(score(TargetIdealHealthBattleConstraint(), Battle(4, {"bat", "beetle", "bat"})), 70);
  EXPECT_EQ(score(TargetIdealHealthBattleConstraint(), Battle(4, {"bat", "beetle", "bat"}, true)), 100);
  EXPECT_EQ(score(TargetIdealHealthBattleConstraint(), Battle(4, {"walrus", "bat"})), 0);

  // Battle 4 is held against the later entry for battle 3, which opens with bat beetle. Its
  // reversal scores 0, one shared enemy 50, and none 100; a lone bat, not being a pair, scores 100
  // as well.
  const std::pair<const char*, int> openings[] = {
      {"beetle bat", 0}, {"beetle dodo", 50}, {"dodo dodo", 100}, {"bat", 100}};
  for (const auto& [opening, expected] : openings) {
    EXPECT_EQ(score(NonRepetitiveFirstWaveConstraint(), Battle(4, {opening})), expected) << opening;
  }
}

TEST(Constraints, ScoreWaves) {
  // Used up in order by the three SameEnemyWaveConstraint lines: 24 is below 25 and rejects the
  // pair, 25 lets it pass.
  ScriptedRolls rng({24, 25, 0});
  const BattleOptions options{.maxWaveHealth = 260, .maxBossWaveHealth = 500, .bossWaveHealthMultiplier = 2};
  const BattleLog log{Battle(3, {"dodo", "beetle", "bat"})};
  const auto score = [&](const IWaveConstraint& rule, const BattleDefinition& soFar, std::string_view wave) {
    return rule.Evaluate(rng, options, soFar, Wave(wave), log);
  };

  EXPECT_EQ(score(SameEnemyWaveConstraint(25), {}, "bat bat"), 0);
  EXPECT_EQ(score(SameEnemyWaveConstraint(25), {}, "bat bat"), 100);
  EXPECT_EQ(score(SameEnemyWaveConstraint(25), {}, "bat"), 100);
  EXPECT_TRUE(rng.left.empty()) << "a lone enemy takes a roll too";

  // Before battle 4 has a wave, the wave to differ from is the last one in the log, a bat.
  EXPECT_EQ(score(DuplicateConsecutiveWaveConstraint(), Battle(4, {}), "bat"), 0);
  EXPECT_EQ(score(DuplicateConsecutiveWaveConstraint(), Battle(4, {"dodo"}), "bat"), 100);
  EXPECT_EQ(score(DuplicateConsecutiveWaveConstraint(), Battle(4, {"dodo"}), "dodo"), 0);

  EXPECT_EQ(score(IdealEnemyHealthWaveConstraint(), Battle(4, {}, true), "walrus dodo"), 100);
  // The same 260 health, now as the third wave of a boss battle, doubles to 520 and exceeds the
  // limit of 500.
  EXPECT_EQ(score(IdealEnemyHealthWaveConstraint(), Battle(4, {"bat", "dodo"}, true), "walrus dodo"), 0);
}

}  // namespace
