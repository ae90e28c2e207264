/*
 * Builds battle definitions from waves of creature names, and keeps a list of edited battles with
 * the creatures they use. Each name is looked up in the collection, and QuestSystem supplies the
 * enemy made from it. The edited list takes no part in that and only stores what it is given.
 */
#include "battle/sequence/custom_battle_asset.h"

#include <algorithm>

#include "battle/sequence/quest_system.h"
#include "game/creatures/creature_collection_asset.h"

using namespace Orvia::BattleGenerator;

BattleDefinition CustomBattleAsset::GenerateBattleDefinition(int battleIndex,
                                                             const CreatureCollectionAsset& creatures) const {
  auto battle = BattleDefinition::Create(battleIndex, bossBattle);
  for (const BattleWaveDefinition& definition : waveDefinitions) {
    auto wave = BattleWave::Create();
    for (const std::string& name : definition.enemies) {
      if (name == noEnemy) continue;
      if (auto enemy = FindEnemyDefinition(name, creatures)) wave.Add(std::move(*enemy));
    }
    // Added even when none of its names gave an enemy, so that later waves keep their places.
    battle.AddWave(std::move(wave));
  }
  return battle;
}

// The names as they were entered, including repeats and noEnemy marks, without checking them
// against the collection.
std::vector<std::string> CustomBattleAsset::EnemyNames() const {
  std::vector<std::string> names;
  for (const BattleWaveDefinition& wave : waveDefinitions) {
    names.insert(names.end(), wave.enemies.begin(), wave.enemies.end());
  }
  return names;
}

std::optional<EnemyDefinition> CustomBattleAsset::FindEnemyDefinition(
    std::string_view name, const CreatureCollectionAsset& creatures) {
  const CreatureDefinition* creature = creatures.FindByName(name);
  // A creature that is no enemy is treated just like an unknown name.
  if (!creature || !creature->isEnemy) return std::nullopt;
  return GetEnemyDefinition(*creature);
}

EnemyDefinition CustomBattleAsset::GetEnemyDefinition(const CreatureDefinition& creature) {
  return Vantu::QuestSystem::GenerateEnemyDefinition(creature);
}

namespace Orvia::Data::Config {

void QuestConfigAsset::Add(QuestConfigData::Battle battle) {
  for (std::string& name : battle.creatures()) {
    // If B is already listed, a battle with A, B and A adds only one A.
    if (std::ranges::count(_allCreatures, name) == 0) _allCreatures.push_back(std::move(name));
  }
  _battles.push_back(std::move(battle));
}

void QuestConfigAsset::Clear() {
  // Both lists are emptied together, since the creatures are gathered from the battles. The source
  // is kept.
  _allCreatures.clear();
  _battles.clear();
}

}  // namespace Orvia::Data::Config
