// What makes a generated battle a good one: fair in its health, and unlike what came just before.
#pragma once

#include "battle/generator/generator.h"

namespace Orvia::BattleGenerator {

class LimitCreatureAppearancesPerBattle final : public IBattleConstraint {
 public:
  explicit LimitCreatureAppearancesPerBattle(int limit) : _limit(limit) {}

  int Evaluate(IRandomGenerator&, const BattleOptions&, const BattleDefinition&,
               const BattleLog&) const override;

 private:
  int _limit;
};

// Refuses twins with that chance, afresh at every scoring.
class SameEnemyWaveConstraint final : public IWaveConstraint {
 public:
  explicit SameEnemyWaveConstraint(Probability refusal) : _probability(refusal) {}

  int Evaluate(IRandomGenerator&, const BattleOptions&, const BattleDefinition&, const BattleWave&,
               const BattleLog&) const override;

 private:
  Probability _probability;
};

// Refuses the wave that was fought last, even if that was in the battle before.
class DuplicateConsecutiveWaveConstraint final : public IWaveConstraint {
 public:
  int Evaluate(IRandomGenerator&, const BattleOptions&, const BattleDefinition&, const BattleWave&,
               const BattleLog&) const override;
};

}  // namespace Orvia::BattleGenerator

namespace Vantu {

using Orvia::BattleGenerator::BattleDefinition;
using Orvia::BattleGenerator::BattleLog;
using Orvia::BattleGenerator::BattleOptions;
using Orvia::BattleGenerator::BattleWave;
using Orvia::BattleGenerator::IBattleConstraint;
using Orvia::BattleGenerator::IRandomGenerator;
using Orvia::BattleGenerator::IWaveConstraint;

// Takes off a point for each point of health away from the ideal.
class TargetIdealHealthBattleConstraint final : public IBattleConstraint {
 public:
  int Evaluate(IRandomGenerator&, const BattleOptions&, const BattleDefinition&,
               const BattleLog&) const override;
};

// Refuses a wave with more health than its cap.
class IdealEnemyHealthWaveConstraint final : public IWaveConstraint {
 public:
  int Evaluate(IRandomGenerator&, const BattleOptions&, const BattleDefinition&, const BattleWave&,
               const BattleLog&) const override;
};

// Scores the first wave by its share of faces that did not open the battle before.
class NonRepetitiveFirstWaveConstraint final : public IBattleConstraint {
 public:
  int Evaluate(IRandomGenerator&, const BattleOptions&, const BattleDefinition&,
               const BattleLog&) const override;
};

}  // namespace Vantu
