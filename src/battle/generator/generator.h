// Makes a battle of three waves from a roster, by sampling at random and keeping what its constraints like
// best. It knows nothing of the game, and the same inputs always give the same battle.
#pragma once

#include <memory>
#include <vector>

#include "battle/generator/battle_definition.h"
#include "battle/generator/selector.h"

namespace Orvia::BattleGenerator {

struct BattleOptions {
  // That a wave has two enemies.
  Probability multipleEnemyProbability;
  // Every index that it divides is a boss battle; at 0 or less none is.
  int bossBattleFrequency = 0;
  int battleIndex = 0;

  // For the constraints.
  int maxWaveHealth = 0;
  int maxBossWaveHealth = 0;
  int bossWaveHealthMultiplier = 0;
  int idealEnemyHealth = 0;
  int idealBossEnemyHealth = 0;
};

// A candidate's scores are multiplied together, so one refusal is enough.
class IConstraint {
 public:
  static constexpr int kRefused = 0;
  static constexpr int kAccepted = 100;

  virtual ~IConstraint() = default;
};

class IBattleConstraint : public IConstraint {
 public:
  virtual int Evaluate(IRandomGenerator& rng, const BattleOptions& options, const BattleDefinition& battle,
                       const BattleLog& previousBattles) const = 0;
};

class IWaveConstraint : public IConstraint {
 public:
  // The battle holds the waves before this one.
  virtual int Evaluate(IRandomGenerator& rng, const BattleOptions& options, const BattleDefinition& battle,
                       const BattleWave& wave, const BattleLog& previousBattles) const = 0;
};

class Generator {
 public:
  Generator(IRandomGenerator& rng, BattleOptions options, std::vector<EnemyDefinition> roster);

  // Those of one kind are asked in the order of adding.
  template <class T>
  void AddConstraint(T constraint) {
    if constexpr (std::is_base_of_v<IWaveConstraint, T>) {
      AddWaveConstraint(std::make_unique<T>(std::move(constraint)));
    } else {
      AddBattleConstraint(std::make_unique<T>(std::move(constraint)));
    }
  }
  void AddWaveConstraint(std::unique_ptr<IWaveConstraint> constraint);
  void AddBattleConstraint(std::unique_ptr<IBattleConstraint> constraint);

  // Throws std::runtime_error when nothing acceptable turns up, and std::out_of_range for an empty roster.
  BattleDefinition Generate(const BattleLog& battleLog = {});

 private:
  BattleWave GenerateWave(int enemyCount, const BattleDefinition& battle, const BattleLog& log);
  BattleDefinition GenerateSampleBattle(const BattleLog& log);
  BattleWave GenerateSampleWave(int enemyCount);
  int ScoreBattle(const BattleDefinition& battle, const BattleLog& log);
  int ScoreWave(const BattleWave& wave, const BattleDefinition& battle, const BattleLog& log);

  std::vector<std::unique_ptr<IWaveConstraint>> _waveConstraints;
  std::vector<std::unique_ptr<IBattleConstraint>> _battleConstraints;
  std::vector<EnemyDefinition> _roster;
  BattleOptions _options;
  IRandomGenerator& _rng;
  Selector _selector;
};

}  // namespace Orvia::BattleGenerator
