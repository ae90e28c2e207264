/*
 * Adds up health and writes out names for waves and whole battles, and compares waves by who
 * stands at their ends. Battle totals are built from wave totals, so a change to the wave's sum
 * reaches every figure here.
 */
#include "battle/generator/battle_definition.h"

#include "core/extensions/text.h"
#include "platform/math/scalars.h"

namespace Orvia::BattleGenerator {

float BattleWave::Health() const {
  float health = 0;
  for (const EnemyDefinition& enemy : _enemies) health += enemy.stats.frequency;
  return health;
}

bool BattleWave::HasAtEitherEnd(const EnemyDefinition& enemy, std::size_t place) const {
  // In "bat beetle dodo", place 0 matches a bat or a dodo. A place beyond the wave throws
  // std::out_of_range, which is why Equals compares sizes first.
  return _enemies.at(place) == enemy || _enemies.at(_enemies.size() - 1 - place) == enemy;
}

bool BattleWave::Equals(const BattleWave& other) const {
  if (_enemies.size() != other._enemies.size()) return false;
  for (std::size_t place = 0; place < _enemies.size(); ++place) {
    if (!HasAtEitherEnd(other._enemies[place], place)) return false;
  }
  return true;
}

std::string BattleWave::ToString() const {
  std::vector<std::string> names;
  for (const EnemyDefinition& enemy : _enemies) names.push_back(enemy.name);
  return Extensions::Join(names, " ");
}

float BattleDefinition::Health() const {
  float health = 0;
  for (const BattleWave& wave : Waves) health += wave.Health();
  return health;
}

int BattleDefinition::CombinedHealth() const {
  // Boss waves of 10, 10 and 20 give 40 + 2 * 20 = 80. A boss battle needs all three waves by now,
  // or at() throws.
  const float gainedByEvolving = isBossBattle ? 2 * Waves.at(kWaveCount - 1).Health() : 0;
  return Math::TruncateToInt(Health() + gainedByEvolving);
}

std::string BattleDefinition::ToString() const {
  std::vector<std::string> waves;
  for (const BattleWave& wave : Waves) waves.push_back(wave.ToString());
  return Extensions::Join(waves, ", ");
}

}  // namespace Orvia::BattleGenerator
