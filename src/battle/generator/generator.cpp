/*
 * Builds battles by selection at two levels: each wave is chosen from random samples by its score,
 * and whole battles assembled from such waves are chosen the same way. One random source serves
 * the sampling, the selector and the constraints, so changing the number or order of draws changes
 * which battle a seed gives.
 */
#include "battle/generator/generator.h"

#include <stdexcept>

namespace Orvia::BattleGenerator {
namespace {

// Turns an empty selection into an exception, for a wave as well as for a battle.
template <class T>
T OrGiveUp(std::optional<T> selected) {
  if (!selected) throw std::runtime_error("Unable to generate battle.");
  return std::move(*selected);
}

}  // namespace

Generator::Generator(IRandomGenerator& rng, BattleOptions options, std::vector<EnemyDefinition> roster)
    : _roster(std::move(roster)), _options(options), _rng(rng), _selector(rng, IConstraint::kRefused) {}

void Generator::AddWaveConstraint(std::unique_ptr<IWaveConstraint> constraint) {
  if (constraint) _waveConstraints.push_back(std::move(constraint));
}

void Generator::AddBattleConstraint(std::unique_ptr<IBattleConstraint> constraint) {
  if (constraint) _battleConstraints.push_back(std::move(constraint));
}

BattleDefinition Generator::Generate(const BattleLog& battleLog) {
  return OrGiveUp(
      _selector.Select([&] { return GenerateSampleBattle(battleLog); },
                       [&](const BattleDefinition& battle) { return ScoreBattle(battle, battleLog); }));
}

BattleWave Generator::GenerateWave(int enemyCount, const BattleDefinition& battle, const BattleLog& log) {
  return OrGiveUp(_selector.Select([&] { return GenerateSampleWave(enemyCount); },
                                   [&](const BattleWave& wave) { return ScoreWave(wave, battle, log); }));
}

BattleDefinition Generator::GenerateSampleBattle(const BattleLog& log) {
  const int interval = _options.bossBattleFrequency;
  // The interval is tested first to avoid a remainder by zero. With an interval of 5, indexes 0, 5
  // and 10 are boss battles.
  const bool isBossBattle = interval > 0 && _options.battleIndex % interval == 0;

  auto battle = BattleDefinition::Create(_options.battleIndex, isBossBattle);
  while (battle.Waves.size() < BattleDefinition::kWaveCount) {
    const int enemyCount = _options.multipleEnemyProbability.Roll(_rng) ? 2 : 1;
    // Each wave joins the battle before the next is generated, so the wave constraints can compare
    // it with its forerunners and tell which wave is last.
    battle.AddWave(GenerateWave(enemyCount, battle, log));
  }
  return battle;
}

BattleWave Generator::GenerateSampleWave(int enemyCount) {
  auto wave = BattleWave::Create();
  // Every draw is from the full roster, so the same enemy can come up twice in a wave.
  for (int i = 0; i < enemyCount; ++i) wave.Add(_roster.at(_rng.Generate(static_cast<int>(_roster.size()))));
  return wave;
}

int Generator::ScoreBattle(const BattleDefinition& battle, const BattleLog& log) {
  // Scores multiply from 100, so one constraint giving 50 makes 5000. The loop goes on after a
  // zero, so later constraints still take their random numbers.
  int score = IConstraint::kAccepted;
  for (const auto& constraint : _battleConstraints)
    score *= constraint->Evaluate(_rng, _options, battle, log);
  return score;
}

int Generator::ScoreWave(const BattleWave& wave, const BattleDefinition& battle, const BattleLog& log) {
  int score = IConstraint::kAccepted;
  for (const auto& constraint : _waveConstraints)
    score *= constraint->Evaluate(_rng, _options, battle, wave, log);
  return score;
}

}  // namespace Orvia::BattleGenerator
