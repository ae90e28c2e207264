// Which battle is fought at each index: the story's, a remote replacement, or a generated one.
// Reached as Game::QuestSystem().
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/generator/battle_definition.h"
#include "battle/sequence/quest.h"
#include "core/services/injection.h"
#include "core/storage/features.h"
#include "game/save/unknown_keys.h"

class IRemoteConfigService;
struct CreatureDefinition;

namespace Orvia {
struct BinaryBlob;
struct SaveGameData;
}  // namespace Orvia

// The names under which a run of the app counts what the player has fallen back on.
namespace Metric {
inline constexpr const char* continuesUsed = "continuesUsed";
inline constexpr const char* specialsUsed = "specialsUsed";
inline constexpr const char* attemptsUsed = "attemptsUsed";
}  // namespace Metric

namespace Vantu {

class QuestSystem : public Tracked {
 public:
  using BattleDefinition = Orvia::BattleGenerator::BattleDefinition;
  using BattleLog = Orvia::BattleGenerator::BattleLog;
  using EnemyDefinition = Orvia::BattleGenerator::EnemyDefinition;
  using Names = std::vector<std::string>;

  static constexpr int waveCount = BattleDefinition::kWaveCount;

  static Framework::Feature& DebugUnlockAllEnemies();
  static Framework::Feature& DebugForceRandomBattles();
  static Framework::Feature& EnableRandomBattles();

  QuestSystem();
  QuestSystem(const QuestSystem&) = delete;
  QuestSystem& operator=(const QuestSystem&) = delete;

  // Once, when the services are up; and once at the end of the run.
  void Setup();
  void Restore();
  // Once a frame, after the player.
  void Update() { quest = getCurrentQuest(); }

  // ---- The battles. Every one that was ever handed out stays alive for the whole run.

  // getCurrentQuest(), as of this frame.
  ObservableQuest quest;

  // The override at the player's index, else the last battle generated, else the story's; or none.
  Ref<Quest> getCurrentQuest() const;
  Ref<Quest> CurrentQuest() const { return getCurrentQuest(); }
  // Never a generated one. Throws std::out_of_range below 0.
  Ref<Quest> GetQuestByIndex(int index) const;
  bool TryGetOverride(int index, Ref<Quest>& found) const;
  bool IsOverriden(int index) const { return _questOverridesByIndex.contains(index); }
  // The story, with its overrides.
  std::vector<Ref<Quest>> EnumerateQuests() const;
  int QuestCount() const { return static_cast<int>(quests.size()); }

  static int TotalPages();
  static Orvia::QuestTypes QuestTypeFromBattleIndex(int index);

  bool questInProgress = false;
  void setQuestInProgress(bool inProgress) { questInProgress = inProgress; }
  bool isQuestInProgress() const { return questInProgress; }
  // Only ever true of a battle that a developer chose.
  bool isPlayingQuest() const { return currentQuest && questInProgress; }

  // ---- Creatures

  // At the start of each battle.
  void calculateEnemyLevels();
  int getUpgradeLevelForCreature(std::string_view creatureName) const;

  // -1 for a creature that no battle unlocks.
  int GetCreatureUnlockBattleIndex(std::string_view creatureName) const;
  int GetUnlockBattleIndex(const CreatureDefinition& creature) const;
  bool ContainsCreature(const CreatureDefinition& creature) const {
    return GetUnlockBattleIndex(creature) != -1;
  }
  // All that the battles before that one give.
  void UnlockAllCreaturesUpTo(int battleIndex);
  static std::vector<const CreatureDefinition*> UnlockedCreatures();

  // ---- Generated battles. All of these throw, and change nothing, when the settings cannot be met.

  // Each battle's seed is this plus its index.
  int Seed = 0;

  // Generates the battle, logs it and makes it current.
  void RandomBattle(int battleIndex);
  BattleDefinition GenerateBattle(int seed, int battleIndex, const Names& creatures,
                                  const BattleLog& previousBattles) const;
  // The ratio picks a point, from 0 to 1, in each range of the settings.
  BattleDefinition GenerateBattle(int seed, int battleIndex, std::vector<EnemyDefinition> roster,
                                  const BattleLog& previousBattles, float difficultyRatio) const;
  static EnemyDefinition GenerateEnemyDefinition(const CreatureDefinition& creature);
  Ref<Quest> GenerateQuest(const BattleDefinition& battle);

  // ---- The save

  void OnSave(Orvia::SaveGameData& data, bool isNewUser);
  void OnLoad(const Orvia::SaveGameData& data);
  std::optional<Orvia::BinaryBlob> CompressBattleLog() const;
  // As many battles as can be read.
  static BattleLog DecompressBattleLog(const Orvia::BinaryBlob& blob);

  // ---- For developers

  void DebugSetCurrentQuest(int battleIndex);
  void DebugSetCurrentQuest(Ref<Quest> chosen);
  void Debug_OverrideBattle(const BattleDefinition& battle) { _generatedQuest = GenerateQuest(battle); }
  // Every battle up to that one, as the present roster would meet them.
  BattleLog SimulateToBattle(int battleIndex) const;
  static void LogBattle(const BattleDefinition& battle);
  Ref<Quest> questWithName(std::string_view name) const;
  Ref<Quest> questWithUniqueIdentifier(std::string_view id) const;
  Names getAllQuestNames() const;

 private:
  Ref<Quest> MakeQuest(const QuestConfigData::Battle& record);
  void OnRemoteConfigChanged();
  void ApplyOverride(const QuestConfigData::Battle& battle);
  int SeedFor(int battleIndex) const;

  Ref<IRemoteConfigService> _remoteConfigService;
  INJECTED_SERVICES(_remoteConfigService)

  std::deque<Quest> _everyQuestMade;
  std::vector<Ref<Quest>> quests;
  std::map<int, Ref<Quest>> _questOverridesByIndex;
  Ref<Quest> currentQuest;
  Ref<Quest> _generatedQuest;
  std::optional<QuestConfigData::Generator> _remoteGeneratorOverrides;
  BattleLog _battleLog;
  Orvia::UnknownKeys _unknownSaveKeys;  // of a newer version, written back as they were
  // How many upgrades each creature has had.
  std::map<std::string, int, std::less<>> enemyLevels;
};

}  // namespace Vantu
