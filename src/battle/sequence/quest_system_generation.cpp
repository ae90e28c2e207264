// How the battle sequence goes on without end once the story has been told.

#include <algorithm>

#include "analytics/analytics_service.h"
#include "analytics/events/battle_events.h"
#include "battle/generator/constraints.h"
#include "battle/sequence/quest_config.h"
#include "battle/sequence/quest_system.h"
#include "core/extensions/text.h"
#include "game/config/game_config.h"
#include "game/creatures/creature_definition.h"
#include "game/run.h"
#include "player/player.h"

namespace Vantu {
namespace {

using namespace Orvia::BattleGenerator;

// The halfway point of each range in the settings, used for battles that are played; callers of
// the longer GenerateBattle choose their own ratio.
constexpr float kMiddlingDifficulty = 0.5f;

BattleOptions OptionsFrom(const QuestConfigData::Generator& settings, int battleIndex, float difficulty) {
  return {.multipleEnemyProbability = settings.doubleTeamProbability,
          .bossBattleFrequency = settings.bossBattleInterval,
          .battleIndex = battleIndex,
          .maxWaveHealth = settings.maxWaveHealth.Sample(difficulty),
          .maxBossWaveHealth = settings.maxBossWaveHealth.Sample(difficulty),
          .bossWaveHealthMultiplier = settings.bossWaveHealthMultiplier.Sample(difficulty),
          .idealEnemyHealth = settings.idealCombinedEnemiesHealth.Sample(difficulty),
          .idealBossEnemyHealth = settings.idealCombinedBossBattleEnemyHealth.Sample(difficulty)};
}

bool MayAppear(const CreatureDefinition& creature, int battleIndex, const QuestSystem::Names& unlocked) {
  // The debug switch skips every test below, including the one for release.
  if (QuestSystem::DebugUnlockAllEnemies()) return true;
  // A creature whose unlockAfterWins is -1 passes the index test at any battle from 0 up, so for
  // it the player's list decides. The names in that list must be in lower case, since only the
  // creature's own name is lowered here.
  return creature.IsReleased && creature.isEnemy && creature.unlockAfterWins <= battleIndex &&
         std::ranges::count(unlocked, Extensions::ToLower(creature.name)) > 0;
}

// A battle is never held up for the sake of a statistic.
void Report(int seed, const BattleDefinition& battle) {
  Log::Guard([&] {
    const auto analytics = Game::Analytics();
    if (!analytics) return;
    // Uses at(), so a battle with fewer than three waves throws inside the guard and does not read
    // past the end.
    const auto wave = [&](std::size_t index) { return battle.Waves.at(index).ToString(); };
    analytics->TrackEvent(
        Analytics::Events::GenerateBattle(seed, battle.isBossBattle, {wave(0), wave(1), wave(2)}));
  });
}

}  // namespace

int QuestSystem::SeedFor(int battleIndex) const {
  // Adds as unsigned so that a large seed wraps round, where signed overflow would be undefined:
  // the highest int plus 1 becomes the lowest.
  return static_cast<int>(static_cast<std::uint32_t>(Seed) + static_cast<std::uint32_t>(battleIndex));
}

void QuestSystem::RandomBattle(int battleIndex) {
  // Generation comes first because it can throw, and at this point neither the current battle nor
  // the log has been touched.
  BattleDefinition battle =
      GenerateBattle(SeedFor(battleIndex), battleIndex, Game::Player().UnlockedCreatureNames(), _battleLog);
  Report(Seed, battle);
  _generatedQuest = GenerateQuest(battle);
  // Moved last, since the report and the quest both read the battle. From here on it counts among
  // the previous battles for the next one.
  _battleLog.push_back(std::move(battle));
}

BattleDefinition QuestSystem::GenerateBattle(int seed, int battleIndex, const Names& creatures,
                                             const BattleLog& previousBattles) const {
  std::vector<EnemyDefinition> roster;
  for (const auto& creature : Game::CreatureDefinitions()) {
    // Every creature admitted needs a record in the balance file; a single one without it throws
    // and stops the whole battle.
    if (MayAppear(*creature, battleIndex, creatures)) roster.push_back(GenerateEnemyDefinition(*creature));
  }
  return GenerateBattle(seed, battleIndex, std::move(roster), previousBattles, kMiddlingDifficulty);
}

BattleDefinition QuestSystem::GenerateBattle(int seed, int battleIndex, std::vector<EnemyDefinition> roster,
                                             const BattleLog& previousBattles, float difficultyRatio) const {
  // Remote settings replace the local ones as a whole, with no merging field by field.
  const auto settings = _remoteGeneratorOverrides.value_or(Game::getQuestConfig().Data().generator);

  // A fresh generator for each call, so the random sequence depends on the seed alone and not on
  // battles made before. SimulateToBattle needs this to follow the same path as play.
  MersenneTwisterNumberGenerator rng(seed);
  Generator generator(rng, OptionsFrom(settings, battleIndex, difficultyRatio), std::move(roster));
  generator.AddConstraint(LimitCreatureAppearancesPerBattle(settings.maxCreatureAppearancesPerBattle));
  // Works in reverse of its name: a setting of 80 refuses twins about 80 times in 100, so raising
  // it makes them rarer.
  generator.AddConstraint(SameEnemyWaveConstraint(settings.twinsProbability));
  generator.AddConstraint(DuplicateConsecutiveWaveConstraint());
  generator.AddConstraint(TargetIdealHealthBattleConstraint());
  generator.AddConstraint(IdealEnemyHealthWaveConstraint());
  generator.AddConstraint(NonRepetitiveFirstWaveConstraint());
  return generator.Generate(previousBattles);
}

EnemyDefinition QuestSystem::GenerateEnemyDefinition(const CreatureDefinition& creature) {
  const GameConfigData::Creature* record = Game::Config().Data().GetCreature(creature.name);
  if (!record) throw std::runtime_error(fmt::format("The balance file has no creature '{}'", creature.name));

  // Base attack and enemy attack are added, then spread over the turns of an attack: 6 and 4 over
  // 4 turns give 2.5. Converting to float first keeps the fraction.
  const auto damage = static_cast<float>(record->attackBase + record->enemyAttackBase);
  return {creature.name,
          {.difficulty = damage / static_cast<float>(record->attack.turns),
           .frequency = static_cast<float>(record->healthBase)}};
}

Ref<Quest> QuestSystem::GenerateQuest(const BattleDefinition& battle) {
  // Only the boss flag is set, so the rest of the record keeps its defaults: health stays at 130
  // and the identifier is empty.
  Quest& generated = _everyQuestMade.emplace_back(QuestConfigData::Battle{.bossBattle = battle.isBossBattle});
  generated.Type = QuestTypeFromBattleIndex(battle.battleIndex);
  for (const BattleWave& wave : battle.Waves) {
    // Empty waves are dropped, so the quest can hold fewer encounter strings than the battle has
    // waves.
    if (!wave.Enemies().empty()) generated.AddCreature(Extensions::ToLower(wave.ToString()));
  }
  return &generated;
}

BattleLog QuestSystem::SimulateToBattle(int battleIndex) const {
  const Names creatures = Game::Player().UnlockedCreatureNames();
  BattleLog log;
  // The end is included: battle 3 yields four battles, 0 to 3, and a negative index yields an
  // empty log.
  for (int index = 0; index <= battleIndex; ++index) {
    // Each battle is generated against the ones simulated before it, as in play. The local log
    // takes the place of _battleLog, so the real sequence is unaffected.
    log.push_back(GenerateBattle(SeedFor(index), index, creatures, log));
  }
  return log;
}

}  // namespace Vantu
