// Battles put together by hand, for developers to try out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/generator/battle_definition.h"
#include "battle/sequence/quest_config_data.h"
#include "player/battle_stats.h"

class CreatureCollectionAsset;
struct CreatureDefinition;

struct CustomBattleAsset {
  using BattleDefinition = Orvia::BattleGenerator::BattleDefinition;
  using EnemyDefinition = Orvia::BattleGenerator::EnemyDefinition;

  // Marks an empty place in a wave.
  static constexpr std::string_view noEnemy = "[NONE]";

  // Whether the launcher also unlocks creatures that no battle gives.
  bool includeUnreleased = true;
  bool bossBattle = false;
  std::vector<BattleWaveDefinition> waveDefinitions;

  // Names that are not those of enemies are left out.
  BattleDefinition GenerateBattleDefinition(int battleIndex, const CreatureCollectionAsset& creatures) const;
  std::vector<std::string> EnemyNames() const;

  static std::optional<EnemyDefinition> FindEnemyDefinition(std::string_view name,
                                                            const CreatureCollectionAsset& creatures);
  static EnemyDefinition GetEnemyDefinition(const CreatureDefinition& creature);
  static int CalcCombinedEnemyHP(const BattleDefinition& battle) { return battle.CombinedHealth(); }
};

namespace Orvia::Data::Config {

// A list of battles being edited, and every creature that they use.
class QuestConfigAsset {
 public:
  std::string source;

  const std::vector<QuestConfigData::Battle>& Battles() const { return _battles; }
  // Each once, in order of first appearance.
  const std::vector<std::string>& AllCreatures() const { return _allCreatures; }

  void Add(QuestConfigData::Battle battle);
  void Clear();

 private:
  std::vector<std::string> _allCreatures;
  std::vector<QuestConfigData::Battle> _battles;
};

}  // namespace Orvia::Data::Config
