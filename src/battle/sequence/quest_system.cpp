/*
 * Answers which battle belongs to an index by choosing among overrides, the last generated battle
 * and the story. Setup builds the story from the configuration, then listens for remote values and
 * registers with the save, both of which can replace state afterwards. Every Quest lives in
 * _everyQuestMade, and the list, the override map and the current pointers only refer to it.
 * Unlocks are worked out from the same battles, so an override also changes which creature a boss
 * battle gives.
 */
#include "battle/sequence/quest_system.h"

#include <algorithm>

#include "battle/sequence/battle_log_format.h"
#include "battle/sequence/quest_config.h"
#include "core/extensions/text.h"
#include "core/logging/channel_logger.h"
#include "game/creatures/creature_definition.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "online/remote_config/remote_config_service.h"
#include "player/player.h"
#include "team/card.h"

namespace Vantu {
namespace {

const Framework::ChannelLogger logger("Quests");

// Marks a creature that no battle unlocks. In a creature's definition the same value means that
// the battles have to be searched instead.
constexpr int kNever = -1;

// Beating a boss battle wins the last creature that it names.
bool IsWonBy(const Quest& quest, std::string_view creatureName) {
  if (!quest.bossBattle) return false;
  const Quest::Names names = quest.getCreatureNames();
  // Names come in wave order, so a boss battle with the waves "wolf" and "bear dragon" gives the
  // dragon. Case is ignored because the battle holds its strings in lower case.
  return !names.empty() && Extensions::EqualsIgnoringCase(names.back(), creatureName);
}

Ref<Quest> FindQuest(const std::vector<Ref<Quest>>& quests, std::string Quest::* field,
                     std::string_view value) {
  const auto found = std::ranges::find_if(quests, [&](Ref<Quest> quest) { return *quest.*field == value; });
  return found == quests.end() ? nullptr : *found;
}

}  // namespace

Framework::Feature& QuestSystem::DebugUnlockAllEnemies() {
  return Framework::Features::Get("Debug Unlock All Enemies");
}

Framework::Feature& QuestSystem::DebugForceRandomBattles() {
  return Framework::Features::Get("Debug Force Random Battles");
}

Framework::Feature& QuestSystem::EnableRandomBattles() { return Framework::Features::Get("Random Battles"); }

// This seed is only a starting value; OnLoad replaces it with the saved one.
QuestSystem::QuestSystem() : Seed(Game::getQuestConfig().Data().generator.seed) {
  Game::setQuestSystem(*this);
}

void QuestSystem::Setup() {
  Framework::InjectServices(this);

  quests.clear();
  for (QuestConfigData::Battle& record : Game::getQuestConfig().Data().Battles) {
    // Written through the reference into the configuration itself. The count before the push is
    // the battle's position, 0 for the first, and MakeQuest needs it for the identifier and the
    // type.
    record.index = QuestCount();
    quests.push_back(MakeQuest(record));
  }

  if (_remoteConfigService) _remoteConfigService->Subscribe({this, &QuestSystem::OnRemoteConfigChanged});
  if (const auto saveGame = Game::SaveGame()) {
    saveGame->Register({this, &QuestSystem::OnSave}, {this, &QuestSystem::OnLoad});
  }
}

void QuestSystem::Restore() {
  if (_remoteConfigService) _remoteConfigService->Unsubscribe({this, &QuestSystem::OnRemoteConfigChanged});
}

Ref<Quest> QuestSystem::MakeQuest(const QuestConfigData::Battle& record) {
  // Adding at the end of a deque leaves references to its existing elements valid, so Refs handed
  // out earlier still hold. A vector could move the quests as it grows.
  return &_everyQuestMade.emplace_back(record.index, QuestTypeFromBattleIndex(record.index), record);
}

// ---- The battles

Ref<Quest> QuestSystem::getCurrentQuest() const {
  const int index = Game::Player().BattleIndex();
  // Overrides come first, even before a generated battle; DebugSetCurrentQuest relies on this to
  // put a battle from outside the story in play.
  if (Ref<Quest> replacement; TryGetOverride(index, replacement)) return replacement;
  // Stays in force whatever the player's index, until another battle is generated or a developer
  // picks a story battle.
  if (_generatedQuest) return _generatedQuest;
  // A negative index gives null here, whereas GetQuestByIndex would throw for it.
  return index >= 0 ? GetQuestByIndex(index) : nullptr;
}

Ref<Quest> QuestSystem::GetQuestByIndex(int index) const {
  if (Ref<Quest> replacement; TryGetOverride(index, replacement)) return replacement;
  return index < QuestCount() ? quests.at(index) : nullptr;
}

bool QuestSystem::TryGetOverride(int index, Ref<Quest>& found) const {
  // A miss overwrites the caller's reference with null, so nothing from before the call survives
  // in it.
  found = IsOverriden(index) ? _questOverridesByIndex.at(index) : nullptr;
  return static_cast<bool>(found);
}

std::vector<Ref<Quest>> QuestSystem::EnumerateQuests() const {
  std::vector<Ref<Quest>> story;
  // Only the length of the story is walked, so an override past its end is not listed.
  for (int index = 0; index < QuestCount(); ++index) story.push_back(GetQuestByIndex(index));
  return story;
}

int QuestSystem::TotalPages() { return Game::getQuestConfig().Data().TotalPages; }

Orvia::QuestTypes QuestSystem::QuestTypeFromBattleIndex(int index) {
  return index > TotalPages() ? Orvia::QuestTypes::Prize : Orvia::QuestTypes::Page;
}

// ---- Remote values

void QuestSystem::OnRemoteConfigChanged() {
  if (QuestConfigData::BattleList list; _remoteConfigService->TryGetAndParseAs("battle.overrides", list)) {
    for (const QuestConfigData::Battle& battle : list.battles) ApplyOverride(battle);
  }

  if (QuestConfigData::Generator settings;
      _remoteConfigService->TryGetAndParseAs("battle.generator", settings)) {
    // Stored whatever the seed is; a seed of 0 changes only the level of the log entry. The
    // settings start from the struct's defaults, so a key left out remotely does not take its
    // value from the local file.
    _remoteGeneratorOverrides = settings;
    // Its seed is never used, but having none suggests that other keys are missing too.
    constexpr const char* kDownloaded = "Downloaded generator data override.";
    if (settings.seed != 0) {
      logger.Info(kDownloaded);
    } else {
      logger.Error(kDownloaded);
    }
  }
}

void QuestSystem::ApplyOverride(const QuestConfigData::Battle& battle) {
  // The record's default index, which means that the entry did not say which battle it replaces.
  if (battle.index == -1) {
    logger.Error("Unexpected index in battle definition for battle overrides");
  } else if (battle.creatures().empty()) {
    logger.Error("The override of battle {} has no enemies", battle.index);
  } else {
    // A later override for the same index takes the entry over, while the earlier quest stays
    // alive for whoever still holds it.
    _questOverridesByIndex[battle.index] = MakeQuest(battle);
  }
}

// ---- Creatures

void QuestSystem::calculateEnemyLevels() {
  // Rebuilt from nothing each time, as the loop below adds up every upgrade already reached. With
  // "5": "wolf bear" and "9": "wolf", battle 9 counts two for the wolf and one for the bear, which
  // getUpgradeLevelForCreature reports as levels 3 and 2.
  enemyLevels.clear();
  for (const auto& [key, creatures] : Game::getQuestConfig().getJSON()["EnemyUpgrades"].Members()) {
    const std::optional<int> fromBattle = Extensions::ParseInt(key);
    if (!fromBattle) throw std::runtime_error(fmt::format("EnemyUpgrades: '{}' is not a battle index", key));
    if (*fromBattle > Game::Player().BattleIndex()) continue;
    for (const std::string& name : Extensions::Words(creatures.AsString())) ++enemyLevels[name];
  }
}

int QuestSystem::getUpgradeLevelForCreature(std::string_view creatureName) const {
  // The map's transparent comparison allows a lookup by string_view without building a string. The
  // match is case-sensitive, and a creature without upgrades is level 1.
  const auto upgrades = enemyLevels.find(creatureName);
  return 1 + (upgrades == enemyLevels.end() ? 0 : upgrades->second);
}

int QuestSystem::GetCreatureUnlockBattleIndex(std::string_view creatureName) const {
  const CreatureDefinition* creature = Game::FindCreatureDefinition(creatureName);
  // An index in the definition settles the matter; the boss battles are searched only without one,
  // and the earliest match wins.
  if (creature && creature->unlockAfterWins != kNever) return creature->unlockAfterWins;

  for (int index = 0; index < QuestCount(); ++index) {
    if (IsWonBy(*GetQuestByIndex(index), creatureName)) return index;
  }
  return kNever;
}

int QuestSystem::GetUnlockBattleIndex(const CreatureDefinition& creature) const {
  return GetCreatureUnlockBattleIndex(creature.name);
}

void QuestSystem::UnlockAllCreaturesUpTo(int battleIndex) {
  const Player::Cards earned = Game::Player().LockedCards([&](const Card& card) {
    const int unlockIndex = GetCreatureUnlockBattleIndex(card.name);
    // Strictly before: for battle 10, a creature unlocked by battle 9 is given and one unlocked by
    // battle 10 is not.
    return unlockIndex != kNever && unlockIndex < battleIndex;
  });
  for (const Ref<Card>& card : earned) Game::Player().unlockCard(card->name, false);
}

std::vector<const CreatureDefinition*> QuestSystem::UnlockedCreatures() {
  std::vector<const CreatureDefinition*> creatures;
  for (const std::string& name : Game::Player().UnlockedCreatureNames()) {
    // A name that no longer has a definition is left out, so the result can be shorter than the
    // player's list.
    if (const auto* creature = Game::FindCreatureDefinition(name)) creatures.push_back(creature);
  }
  return creatures;
}

// ---- The save

void QuestSystem::OnSave(Orvia::SaveGameData& data, bool /*isNewUser*/) {
  if (!data.quest) data.quest = std::make_shared<Orvia::QuestSaveData>();
  *data.quest = {.seed = Seed, .battleLog = CompressBattleLog(), .unknownKeys = _unknownSaveKeys};
}

void QuestSystem::OnLoad(const Orvia::SaveGameData& data) {
  if (!data.quest) return;
  Seed = data.quest->seed;
  _unknownSaveKeys = data.quest->unknownKeys;
  // Without a log in the save the present one stays. A log of another version still replaces it,
  // with an empty one.
  if (data.quest->battleLog) _battleLog = DecompressBattleLog(*data.quest->battleLog);
}

std::optional<Orvia::BinaryBlob> QuestSystem::CompressBattleLog() const {
  try {
    return Orvia::BinaryBlob::Create(BattleLogFormat::kVersion, BattleLogFormat::Pack(_battleLog));
  } catch (const std::exception& error) {
    logger.Error("Cannot write the battle log", error);
    // Only the log is given up: OnSave still writes the seed and the unknown keys.
    return std::nullopt;
  }
}

QuestSystem::BattleLog QuestSystem::DecompressBattleLog(const Orvia::BinaryBlob& blob) {
  BattleLog log;
  if (blob.version != BattleLogFormat::kVersion) return log;
  try {
    // Fills the log in place, so battles read before an exception are kept.
    BattleLogFormat::Unpack(blob.data, log);
  } catch (const std::exception& error) {
    logger.Error("Cannot read all of the battle log", error);
  }
  return log;
}

// ---- For developers

void QuestSystem::DebugSetCurrentQuest(int battleIndex) {
  if (battleIndex >= 0 && battleIndex < QuestCount()) {
    DebugSetCurrentQuest(quests[battleIndex]);
    return;
  }
  Game::Player().setBattleIndex_DebuggingOnly(battleIndex);
  // A player who fights their way here is given each won battle's creatures on the way back to the map.
  // A jump gives them at once: a generated battle draws only on the player's own, and may find no enemy.
  UnlockAllCreaturesUpTo(battleIndex);
  RandomBattle(battleIndex);
}

void QuestSystem::DebugSetCurrentQuest(Ref<Quest> chosen) {
  // Compares references and not contents, so a copy of a story battle does not count as part of
  // the story. The distance from the start is the battle's index.
  if (const auto inStory = std::ranges::find(quests, chosen); inStory != quests.end()) {
    Game::Player().setBattleIndex_DebuggingOnly(static_cast<int>(inStory - quests.begin()));
    // A generated battle would be played in its place.
    _generatedQuest = nullptr;
  } else {
    // Replaces whatever battle the player's present index had, and the index itself does not move.
    _questOverridesByIndex[Game::Player().BattleIndex()] = chosen;
  }
  currentQuest = chosen;
}

void QuestSystem::LogBattle(const BattleDefinition& battle) {
  logger.Info("Generated battle [{}: HP:{}", battle.ToString(), battle.CombinedHealth());
}

Ref<Quest> QuestSystem::questWithName(std::string_view name) const {
  return FindQuest(quests, &Quest::name, name);
}

Ref<Quest> QuestSystem::questWithUniqueIdentifier(std::string_view id) const {
  return FindQuest(quests, &Quest::uniqueIdentifier, id);
}

QuestSystem::Names QuestSystem::getAllQuestNames() const {
  Names names;
  for (const Ref<Quest>& story : quests) names.push_back(story->name);
  // The zero-padded numbers make this the story's order: "battle0002" comes before "battle0010".
  std::ranges::sort(names);
  return names;
}

}  // namespace Vantu
