#include "game/save/save_game_json_serializer.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/extensions/lists.h"
#include "game/config/game_config.h"
#include "game/game.h"
#include "game/player/player.h"
#include "platform/data/bytes.h"
#include "platform/data/record.h"
#include "platform/device/files.h"

namespace Vantu::SaveGameJsonSerializer {
namespace {

using Orvia::MapSaveData;
using Orvia::PlayerSaveData;
using Orvia::QuestSaveData;
using Orvia::TaskSaveData;
using Strings = std::vector<std::string>;

// The whole numbers at the head of a save, in their order there.
constexpr std::pair<const char*, int PlayerSaveData::*> kCounters[] = {
    {"saveVersion", &PlayerSaveData::saveVersion},
    {"playerLevel", &PlayerSaveData::playerLevel},
    {"magic", &PlayerSaveData::magic},
    {"gold", &PlayerSaveData::gold},
    {"keys", &PlayerSaveData::keys},
    {"pages", &PlayerSaveData::pages},
    {"redeals", &PlayerSaveData::redeals},
    {"bonusTurns", &PlayerSaveData::bonusTurns},
    {"chestSequence", &PlayerSaveData::chestSequence},
    {"battleIndex", &PlayerSaveData::battleIndex},
};

// ---- Writing

// A list of two-field records as an object: the first field is the member's name.
Json PairsAsObject(const auto& records) {
  Json object = Json::Object{};
  for (const auto& [name, value] : records) object.Set(fmt::to_string(name), value);
  return object;
}

void WriteHead(const PlayerSaveData& player, Json& save) {
  save.Set("firstClientVersion", player.firstClientVersion.ToString());
  for (const auto& [key, counter] : kCounters) save.Set(key, player.*counter);
  save.Set("displayName", player.displayName);
  save.Set("starRating", player.starRating);
  save.Set("linkedAccount", Json::Object{});  // A token is never written.
  save.Set("battleStats", ::ToJson(player.currentBattle));
  save.Set("purchases", ::ToJson(player.purchases));
  save.Set("engagementLog", ::ToJson(player.engagementLog));
  save.Set("activeObjectives", ::ToJson(player.activeObjectives));
  save.Set("completedObjectives", ::ToJson(player.completedObjectives));
  save.Set("completedQuests", ::ToJson(player.completedQuests));
  save.Set("rpgMapPositionX", player.rpgMapPosition.x);
  save.Set("rpgMapPositionY", player.rpgMapPosition.y);
  save.Set("rpgMapPositionZ", player.rpgMapPosition.z);
}

void WriteBelongings(const PlayerSaveData& player, Json& save) {
  save.Set("cards", ::ToJson(player.cards));
  save.Set("team", ::ToJson(player.team));
  save.Set("boosts", PairsAsObject(player.boosts));
  save.Set("chestRewards", PairsAsObject(player.chestRewards));

  // As text, which keeps all 64 bits through any reader.
  Json& timers = save.Set("timers", Json::Object{});
  for (const auto& [id, endTime] : player.timers) timers.Set(id, std::to_string(endTime));
  save.Set("timernotifications", PairsAsObject(player.timerNotifications));
  Json& lengths = save.Set("timerlengths", Json::Object{});
  for (const auto& [id, seconds] : player.timerLengths) lengths.Set(id, std::to_string(seconds));
}

void WriteHistory(const PlayerSaveData& player, Json& save) {
  save.Set("creatureBattleScore", PairsAsObject(player.creatureBattleScores));
  save.Set("creatureBossBattleScore", PairsAsObject(player.creatureBossBattleScore));
  save.Set("creatureUsages", PairsAsObject(player.creatureUsages));
  save.Set("lifetimeStats", ::ToJson(player.lifetimeStats));
  save.Set("pushNotificationPromptServed", player.pushNotificationPromptServed);
  save.Set("iapEngagementSecsAcc", player.iapEngagementSecsAcc);
  save.Set("privacyPolicyOptInVersion", player.privacyPolicyOptInVersion);
  save.Set("lastTimePrizeWheelClaimed", player.lastPrizeWheelClaimUnixTime);
  save.Set("surveyIds", ::ToJson(player.surveyIds));

  Json& rewards = save.Set("claimedRewards", Json::Array{});
  for (const auto& [type, timestamp, contents] : player.claimedRewards) {
    rewards.Add(Json::Object{{"type", type}, {"contents", contents}, {"timestamp", timestamp}});
  }
}

void WriteMap(const MapSaveData& map, Json& save) {
  save.Set("mapController", Json::Object{{"cameraDistance", map.cameraDistance},
                                         {"cameraFocusX", map.cameraFocus.x},
                                         {"cameraFocusY", map.cameraFocus.y},
                                         {"cameraFocusZ", map.cameraFocus.z}});
}

void WriteTasks(const TaskSaveData& tasks, Json& save) {
  Json& completed = save.Set("taskCompleteArray", Json::Array{});
  for (const CompletedTaskInfo& task : tasks.completedTasks) {
    completed.Add(Json::Object{{task.TaskID, task.ChoiceIndex}});
  }
  save.Set("activeTaskArray", ::ToJson(tasks.activeTasks));
}

void WriteQuests(const QuestSaveData& quests, Json& save) {
  Json& quest = save.Set("quest", Json::Object{{"seed", quests.seed}});
  if (const auto& log = quests.battleLog) {
    quest.Set("battleLog", Json::Object{{"version", log->version}, {"data", Base64::Encode(log->data)}});
  }
}

// ---- Reading

[[noreturn]] void Refuse(std::string_view key, std::string_view complaint) {
  throw std::runtime_error(fmt::format("The save's \"{}\" {}.", key, complaint));
}

// One value of a save. It may be absent, but not of the wrong kind: reading garbled gold as 0 would overwrite
// the player's progress, where refusing the file lets the backup take its place.
class Field {
 public:
  Field(std::string_view key, const Json& value) : _key(key), _value(value) {}

  std::string_view Key() const { return _key; }
  const Json& Raw() const { return _value; }
  bool IsPresent() const { return !_value.IsNull(); }

  Field Required() const {
    if (!IsPresent()) Refuse(_key, "is missing");
    return *this;
  }

  int Int(int fallback = 0) const { return Expect(&Json::IsNumber).AsInt(fallback); }
  float Float() const { return Expect(&Json::IsNumber).AsFloat(); }
  bool Bool() const { return Expect(&Json::IsBool).AsBool(); }
  std::string String(std::string_view fallback = {}) const {
    return Expect(&Json::IsString).AsString(fallback);
  }

  std::int64_t NearestInt64() const {
    const Json& number = Expect(&Json::IsNumber);
    return number.IsInteger() ? number.AsInt64() : Json(std::nearbyint(number.AsDouble())).AsInt64();
  }

  template <class T>
  T Record() const {
    return ::FromJson<T>(Expect(&Json::IsObject));
  }

  Field operator[](std::string_view key) const { return {key, Expect(&Json::IsObject)[key]}; }

  std::vector<Field> Members() const {
    std::vector<Field> members;
    for (const auto& [key, value] : Expect(&Json::IsObject).Members()) members.emplace_back(key, value);
    return members;
  }

  std::vector<Field> Items() const {
    std::vector<Field> items;
    for (const Json& item : Expect(&Json::IsArray).Items()) items.emplace_back(_key, item);
    return items;
  }

 private:
  const Json& Expect(bool (Json::*isOfKind)() const) const {
    if (IsPresent() && !(_value.*isOfKind)()) Refuse(_key, "is of the wrong kind");
    return _value;
  }

  std::string_view _key;
  const Json& _value;
};

template <class Integer>
std::optional<Integer> ParseDecimal(std::string_view text) {
  Integer value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class T>
void AddOnce(std::vector<T>& set, T item) {
  if (!Extensions::Contains(set, item)) set.push_back(std::move(item));
}

Strings ReadStrings(const Field& array) {
  Strings strings;
  for (const Field& item : array.Items()) strings.push_back(item.String());
  return strings;
}

Strings ReadStringSet(const Field& array) {
  Strings strings;
  for (const Field& item : array.Items()) AddOnce(strings, item.String());
  return strings;
}

template <class Count>
void ReadCounts(const Field& object, std::vector<Count>& counts) {
  for (const Field& member : object.Members()) counts.push_back({std::string(member.Key()), member.Int()});
}

// Kept as text, of which what is no number is passed over.
template <class Timer>
void ReadTimers(const Field& object, std::vector<Timer>& timers) {
  for (const Field& timer : object.Members()) {
    const auto seconds = ParseDecimal<std::int64_t>(timer.Raw().AsString());
    if (seconds) timers.push_back({std::string(timer.Key()), *seconds});
  }
}

void ReadHead(const Field& save, PlayerSaveData& player) {
  const std::string version = save["firstClientVersion"].String();
  player.firstClientVersion =
      version.empty() ? Game::Player().FirstClientVersion() : Modules::Versioning::Version::Parse(version);
  for (const auto& [key, counter] : kCounters) player.*counter = save[key].Int();
  if (!save["redeals"].IsPresent()) player.redeals = Game::Config().Data().player.startRedeals;

  player.displayName = save["displayName"].String();
  player.starRating = save["starRating"].Int();
  player.linkedAccount.fbUserToken = save["linkedAccount"]["fbUserToken"].String();
  player.currentBattle = save["battleStats"].Record<BattleStats>();
  player.purchases = save["purchases"].Record<UserPurchases>();
  player.engagementLog = save["engagementLog"].Record<UserEngagementLog>();
  player.activeObjectives = ReadStrings(save["activeObjectives"].Required());
  player.completedObjectives = ReadStrings(save["completedObjectives"].Required());
  player.completedQuests = ReadStrings(save["completedQuests"]);
  player.rpgMapPosition = {save["rpgMapPositionX"].Float(), save["rpgMapPositionY"].Float(),
                           save["rpgMapPositionZ"].Float()};
}

void ReadBelongings(const Field& save, PlayerSaveData& player) {
  for (const Field& card : save["cards"].Required().Items()) {
    AddOnce(player.cards,
            {card["name"].String(), card["currentLevel"].Int(), card["xp"].Int(), card["shards"].Int()});
  }
  player.team = ReadStrings(save["team"].Required());
  ReadCounts(save["boosts"], player.boosts);

  for (const Field& chest : save["chestRewards"].Members()) {
    const std::optional<int> slot = ParseDecimal<int>(chest.Key());
    if (!slot) Refuse("chestRewards", "has a slot that is no number");
    player.chestRewards.push_back({*slot, chest.String()});
  }
  ReadTimers(save["timers"], player.timers);
  for (const Field& notification : save["timernotifications"].Members()) {
    player.timerNotifications.push_back({std::string(notification.Key()), notification.String()});
  }
  ReadTimers(save["timerlengths"], player.timerLengths);
}

void ReadHistory(const Field& save, PlayerSaveData& player) {
  ReadCounts(save["creatureBattleScore"], player.creatureBattleScores);
  ReadCounts(save["creatureBossBattleScore"], player.creatureBossBattleScore);
  ReadCounts(save["creatureUsages"], player.creatureUsages);
  player.lifetimeStats = save["lifetimeStats"].Record<LifetimeStats>();
  player.pushNotificationPromptServed = save["pushNotificationPromptServed"].Bool();
  player.iapEngagementSecsAcc = save["iapEngagementSecsAcc"].Float();
  player.privacyPolicyOptInVersion = save["privacyPolicyOptInVersion"].Int();
  player.lastPrizeWheelClaimUnixTime = save["lastTimePrizeWheelClaimed"].NearestInt64();
  player.surveyIds = ReadStringSet(save["surveyIds"]);

  for (const Field& item : save["claimedRewards"].Items()) {
    const Field reward = item.Required();
    player.claimedRewards.push_back(
        {reward["type"].String("unknown"), reward["timestamp"].NearestInt64(), reward["contents"].String()});
  }
}

void ReadMap(const Field& save, MapSaveData& map) {
  const Field camera = save["mapController"];
  map.cameraDistance = camera["cameraDistance"].Float();
  map.cameraFocus = {camera["cameraFocusX"].Float(), camera["cameraFocusY"].Float(),
                     camera["cameraFocusZ"].Float()};
}

// A garbled task entry costs at most the choice of one building, so it is passed over (or read as the first
// building) where a wrong kind elsewhere refuses the file. The lists themselves must still be lists.
void ReadTasks(const Field& save, TaskSaveData& tasks) {
  for (const Field& entry : save["taskCompleteArray"].Items()) {
    if (!entry.Raw().IsObject()) continue;
    for (const Field& task : entry.Members()) {
      AddOnce(tasks.completedTasks, {std::string(task.Key()), task.Raw().AsInt(0)});
    }
  }
  for (const Field& task : save["activeTaskArray"].Items()) {
    if (task.Raw().IsString()) AddOnce(tasks.activeTasks, task.Raw().AsString());
  }
}

void ReadQuests(const Field& save, QuestSaveData& quests) {
  const auto millisecond = WallClock::Local().time_since_epoch() % std::chrono::seconds(1);
  quests.seed = save["quest"]["seed"].Int(static_cast<int>(millisecond.count()));

  const Field log = save["quest"]["battleLog"];
  if (!log.IsPresent()) return;
  std::optional<Bytes> bytes = Base64::Decode(log["data"].String());
  if (!bytes) Refuse("battleLog", "is not Base64");
  quests.battleLog = Orvia::BinaryBlob::Create(log["version"].Int(), std::move(*bytes));
}

}  // namespace

std::string ToJson(const Orvia::SaveGameData& data) {
  Json save = Json::Object{};
  if (data.player) {
    WriteHead(*data.player, save);
    WriteBelongings(*data.player, save);
    WriteHistory(*data.player, save);
  }
  if (data.map) WriteMap(*data.map, save);
  if (data.task) WriteTasks(*data.task, save);
  if (data.quest) WriteQuests(*data.quest, save);
  return save.Text();
}

void ToFile(const Orvia::SaveGameData& data, const std::filesystem::path& path) {
  if (const FileResult written = Files::Replace(path, ToJson(data)); !written) {
    throw std::runtime_error(written.error);
  }
}

Orvia::SaveGameData FromJson(std::string_view text) {
  std::string error;
  const std::optional<Json> json = Json::Parse(text, &error);
  if (!json) throw std::runtime_error("The save is not JSON: " + error);

  const Field save("whole", *json);
  const auto data = Orvia::SaveGameData::Create();
  ReadHead(save, *data.player);
  ReadBelongings(save, *data.player);
  ReadHistory(save, *data.player);
  ReadMap(save, *data.map);
  ReadTasks(save, *data.task);
  ReadQuests(save, *data.quest);
  return data;
}

Orvia::SaveGameData FromFile(const std::filesystem::path& path) {
  std::string error;
  const std::optional<std::string> text = Files::Read(path, &error);
  if (!text) throw std::runtime_error(error);
  return FromJson(*text);
}

}  // namespace Vantu::SaveGameJsonSerializer
