// A battle is generated as the player presses the button, so it must cost less than a frame's spare time: 2
// ms.

#include <benchmark/benchmark.h>

#include "battle/sequence/quest_system.h"
#include "game/creatures/creature_collection_asset.h"
#include "game/run.h"
#include "platform/scene/resources.h"

namespace {

using Vantu::QuestSystem;

void GenerateBattle(benchmark::State& state) {
  const QuestSystem& sequence = Vantu::Game::QuestSystem();
  std::vector<QuestSystem::EnemyDefinition> roster;
  for (const auto& creature :
       Resources::Load<CreatureCollectionAsset>("Data/Creatures/Creatures")->CreatureDefinitions()) {
    if (creature->isEnemy) roster.push_back(QuestSystem::GenerateEnemyDefinition(*creature));
  }

  QuestSystem::BattleLog log;
  for (auto _ : state) {
    const auto index = static_cast<int>(log.size());
    log.push_back(sequence.GenerateBattle(sequence.Seed + index, index, roster, log, 0.5f));
  }
}
BENCHMARK(GenerateBattle)->Unit(benchmark::kMillisecond);

}  // namespace
