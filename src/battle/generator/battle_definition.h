// A battle as the generator sees it: waves of names, each with a strength and a health.
#pragma once

#include <string>
#include <vector>

namespace Orvia::BattleGenerator {

struct EnemyStats {
  float difficulty = 0;  // damage to a turn
  float frequency = 0;   // base health, whatever its name says
};

struct EnemyDefinition {
  std::string name;
  EnemyStats stats;

  bool operator==(const EnemyDefinition& other) const { return name == other.name; }
};

class BattleWave {
 public:
  static BattleWave Create() { return {}; }

  const std::vector<EnemyDefinition>& Enemies() const { return _enemies; }
  void Add(EnemyDefinition enemy) { _enemies.push_back(std::move(enemy)); }
  float Health() const;

  // Whether this enemy stands at that place, counted from either end.
  bool HasAtEitherEnd(const EnemyDefinition& enemy, std::size_t place) const;
  // Whether it is as long as the other and has each of the other's enemies at either end. So "bat beetle"
  // equals "bat bat", but not the other way round.
  bool Equals(const BattleWave& other) const;
  // "bat beetle"
  std::string ToString() const;

 private:
  std::vector<EnemyDefinition> _enemies;
};

struct BattleDefinition {
  static constexpr std::size_t kWaveCount = 3;

  static BattleDefinition Create(int battleIndex, bool isBossBattle) {
    return {battleIndex, {}, isBossBattle};
  }

  int battleIndex = 0;
  std::vector<BattleWave> Waves;
  bool isBossBattle = false;

  void AddWave(BattleWave wave) { Waves.push_back(std::move(wave)); }
  // Of all its enemies as they first appear.
  float Health() const;
  // What must be dealt to win it: a boss wave counts three times.
  int CombinedHealth() const;
  // "bat, bat beetle, dodo"
  std::string ToString() const;
};

// Oldest first.
using BattleLog = std::vector<BattleDefinition>;

}  // namespace Orvia::BattleGenerator
