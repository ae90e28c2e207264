#include "game/save/save_game_json_serializer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <tuple>

#include "core/extensions/lists.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "platform/data/bytes.h"
#include "platform/data/record.h"
#include "platform/device/files.h"
#include "player/player.h"

namespace Vantu::SaveGameJsonSerializer {
namespace {

using Orvia::MapSaveData;
using Orvia::PlayerSaveData;
using Orvia::QuestSaveData;
using Orvia::TaskSaveData;
using Strings = std::vector<std::string>;

[[noreturn]] void Refuse(std::string_view key, std::string_view complaint) {
  throw std::runtime_error(fmt::format("The save's \"{}\" {}.", key, complaint));
}

// The values that a number of the save may take. One outside them was not written by the game, and is refused
// as a wrong kind is: gold of -5 or a battle index of -1 taken in would be saved back over the backup and the
// cloud's copy. Bounds are whole numbers, and a number may have a fraction, which is cut off.
struct Range {
  double least = 0;
  double most = std::numeric_limits<int>::max();
};

// What the game counts: gold, battles won, levels, scores.
constexpr Range kCount;
constexpr Range kAnyInt{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr Range kStars{0, 5};

// One value of a save. It may be absent, but not of the wrong kind nor out of its range: reading garbled gold
// as 0 would overwrite the player's progress, where refusing the file lets the backup take its place.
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

  int Int(Range range = kCount, int fallback = 0) const {
    if (!IsPresent()) return fallback;
    return static_cast<int>(Within(range, std::trunc(Expect(&Json::IsNumber).AsDouble())));
  }
  // Any float but one too big for a float, or below the least.
  float Float(double least = -std::numeric_limits<float>::max()) const {
    if (!IsPresent()) return 0;
    return static_cast<float>(
        Within({least, std::numeric_limits<float>::max()}, Expect(&Json::IsNumber).AsDouble()));
  }
  bool Bool() const { return Expect(&Json::IsBool).AsBool(); }
  std::string String(std::string_view fallback = {}) const {
    return Expect(&Json::IsString).AsString(fallback);
  }

  // Seconds or milliseconds since 1970, or before it: a device's clock may be set to any year. One written
  // with a fraction is rounded.
  std::int64_t Time() const {
    constexpr double kPastTheLast = 0x1p63;
    const Json& number = Expect(&Json::IsNumber);
    if (!IsPresent()) return 0;
    if (number.IsInteger()) return number.AsInt64();
    const double seconds = std::nearbyint(number.AsDouble());
    if (!(seconds >= -kPastTheLast && seconds < kPastTheLast)) Refuse(_key, "is out of its range");
    return static_cast<std::int64_t>(seconds);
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
  double Within(Range range, double value) const {
    if (!(value >= range.least && value <= range.most)) Refuse(_key, "is out of its range");
    return value;
  }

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

// A list of two-field records as an object: the first field is the member's name.
Json PairsAsObject(const auto& records) {
  Json object = Json::Object{};
  for (const auto& [name, value] : records) object.Set(fmt::to_string(name), value);
  return object;
}

// A copy's id: sixteen hex digits, in lower case.
std::string IdText(std::uint64_t id) { return fmt::format("{:016x}", id); }

std::optional<std::uint64_t> ParseId(std::string_view text) {
  constexpr std::size_t kDigits = 16;
  const bool isId = text.size() == kDigits && std::ranges::all_of(text, [](char digit) {
                      return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
                    });
  if (!isId) return std::nullopt;
  std::uint64_t id = 0;
  std::from_chars(text.data(), text.data() + text.size(), id, 16);
  return id;
}

// ---- The keys

// One key of a part of the save, named here and nowhere else: how its value is written, and how it is read
// back. A read may refuse the whole file.
template <class Part>
struct Key {
  const char* name;
  Json (*write)(const Part&);
  void (*read)(const Field&, Part&);
};

template <class>
struct MemberOf;
template <class Part, class Type>
struct MemberOf<Type Part::*> {
  using PartType = Part;
  using ValueType = Type;
};

template <auto kMember>
using PartOf = typename MemberOf<decltype(kMember)>::PartType;
template <auto kMember>
using ValueOf = typename MemberOf<decltype(kMember)>::ValueType;

// A number, a flag or a text. A 64-bit number is a time; the others are held to the range.
template <auto kMember, Range kRange = kCount>
constexpr Key<PartOf<kMember>> Plain(const char* name) {
  using Part = PartOf<kMember>;
  return {name, [](const Part& part) { return Json(part.*kMember); },
          [](const Field& field, Part& part) {
            using Value = ValueOf<kMember>;
            if constexpr (std::is_same_v<Value, bool>)
              part.*kMember = field.Bool();
            else if constexpr (std::is_same_v<Value, float>)
              part.*kMember = field.Float(kRange.least);
            else if constexpr (std::is_same_v<Value, std::int64_t>)
              part.*kMember = field.Time();
            else if constexpr (std::is_same_v<Value, std::string>)
              part.*kMember = field.String();
            else {
              static_assert(std::is_same_v<Value, int>, "a plain key is a flag, a number or a text");
              part.*kMember = field.Int(kRange);
            }
          }};
}

// The numbers of a record that is read field by field keep to their ranges as a plain key's do: its counts
// and times are never negative, and none is too big for its field.
template <class T>
void CheckNumbers(const Field& record) {
  if (!record.Raw().IsObject()) return;
  const T shape{};
  RecordDetail::ForEachField(shape, [&](const char* name, const auto& member) {
    using Member = std::remove_cvref_t<decltype(member)>;
    const Field field = record[name];
    if constexpr (std::is_same_v<Member, int>) {
      if (field.Raw().IsNumber()) std::ignore = field.Int();
    } else if constexpr (std::is_same_v<Member, std::int64_t>) {
      if (field.Raw().IsNumber()) std::ignore = field.Time();
    } else if constexpr (requires { typename Member::value_type; }) {
      if constexpr (boost::describe::has_describe_members<typename Member::value_type>::value) {
        if (field.Raw().IsArray()) {
          for (const Field& item : field.Items()) CheckNumbers<typename Member::value_type>(item);
        }
      }
    }
  });
}

// A record of the game's own, whose fields are named as its keys.
template <auto kMember>
constexpr Key<PartOf<kMember>> Record(const char* name) {
  using Part = PartOf<kMember>;
  return {name, [](const Part& part) { return ::ToJson(part.*kMember); },
          [](const Field& field, Part& part) {
            CheckNumbers<ValueOf<kMember>>(field);
            part.*kMember = field.Record<ValueOf<kMember>>();
          }};
}

enum class Presence { Optional, Required };

template <auto kMember, Presence kPresence = Presence::Optional>
constexpr Key<PartOf<kMember>> List(const char* name) {
  using Part = PartOf<kMember>;
  return {name, [](const Part& part) { return ::ToJson(part.*kMember); },
          [](const Field& field, Part& part) {
            part.*kMember = ReadStrings(kPresence == Presence::Required ? field.Required() : field);
          }};
}

// Names with a count each, as one object.
template <auto kMember>
constexpr Key<PartOf<kMember>> Counts(const char* name) {
  using Part = PartOf<kMember>;
  return {name, [](const Part& part) { return PairsAsObject(part.*kMember); },
          [](const Field& field, Part& part) { ReadCounts(field, part.*kMember); }};
}

// Names with a number of seconds each, as text, which keeps all 64 bits through any reader.
template <auto kMember>
constexpr Key<PartOf<kMember>> Seconds(const char* name) {
  using Part = PartOf<kMember>;
  return {name,
          [](const Part& part) {
            Json object = Json::Object{};
            for (const auto& [id, seconds] : part.*kMember) object.Set(id, std::to_string(seconds));
            return object;
          },
          [](const Field& field, Part& part) { ReadTimers(field, part.*kMember); }};
}

// One axis of a position that the file keeps as three numbers.
template <auto kMember, glm::length_t kAxis>
constexpr Key<PartOf<kMember>> Axis(const char* name) {
  using Part = PartOf<kMember>;
  return {name, [](const Part& part) { return Json((part.*kMember)[kAxis]); },
          [](const Field& field, Part& part) { (part.*kMember)[kAxis] = field.Float(); }};
}

// The player's part, in the order of the file.
const Key<PlayerSaveData> kPlayerKeys[] = {
    {"firstClientVersion",
     [](const PlayerSaveData& player) { return Json(player.firstClientVersion.ToString()); },
     [](const Field& field, PlayerSaveData& player) {
       const std::string version = field.String();
       player.firstClientVersion = version.empty() ? Game::Player().FirstClientVersion()
                                                   : Modules::Versioning::Version::Parse(version);
     }},
    Plain<&PlayerSaveData::saveVersion>("saveVersion"),
    Plain<&PlayerSaveData::playerLevel>("playerLevel"),
    Plain<&PlayerSaveData::magic>("magic"),
    Plain<&PlayerSaveData::gold>("gold"),
    Plain<&PlayerSaveData::keys>("keys"),
    Plain<&PlayerSaveData::pages>("pages"),
    // Any whole number: the player holds no fewer than none, so fewer load as none.
    {"redeals", [](const PlayerSaveData& player) { return Json(player.redeals); },
     [](const Field& field, PlayerSaveData& player) {
       player.redeals = field.Int(kAnyInt, Game::Config().Data().player.startRedeals);
     }},
    Plain<&PlayerSaveData::bonusTurns>("bonusTurns"),
    Plain<&PlayerSaveData::chestSequence>("chestSequence"),
    Plain<&PlayerSaveData::battleIndex>("battleIndex"),
    Plain<&PlayerSaveData::displayName>("displayName"),
    Plain<&PlayerSaveData::starRating, kStars>("starRating"),
    {"linkedAccount",
     [](const PlayerSaveData&) { return Json(Json::Object{}); },  // A token is never written.
     [](const Field& field, PlayerSaveData& player) {
       player.linkedAccount.fbUserToken = field["fbUserToken"].String();
     }},
    Record<&PlayerSaveData::currentBattle>("battleStats"),
    Record<&PlayerSaveData::purchases>("purchases"),
    Record<&PlayerSaveData::engagementLog>("engagementLog"),
    List<&PlayerSaveData::activeObjectives, Presence::Required>("activeObjectives"),
    List<&PlayerSaveData::completedObjectives, Presence::Required>("completedObjectives"),
    List<&PlayerSaveData::completedQuests>("completedQuests"),
    Axis<&PlayerSaveData::rpgMapPosition, 0>("rpgMapPositionX"),
    Axis<&PlayerSaveData::rpgMapPosition, 1>("rpgMapPositionY"),
    Axis<&PlayerSaveData::rpgMapPosition, 2>("rpgMapPositionZ"),
    {"cards", [](const PlayerSaveData& player) { return ::ToJson(player.cards); },
     [](const Field& field, PlayerSaveData& player) {
       for (const Field& card : field.Required().Items()) {
         AddOnce(player.cards,
                 {card["name"].String(), card["currentLevel"].Int(), card["xp"].Int(), card["shards"].Int()});
       }
     }},
    List<&PlayerSaveData::team, Presence::Required>("team"),
    Counts<&PlayerSaveData::boosts>("boosts"),
    {"chestRewards", [](const PlayerSaveData& player) { return PairsAsObject(player.chestRewards); },
     [](const Field& field, PlayerSaveData& player) {
       for (const Field& chest : field.Members()) {
         const std::optional<int> slot = ParseDecimal<int>(chest.Key());
         if (!slot) Refuse("chestRewards", "has a slot that is no number");
         if (*slot < 0 || *slot >= Player::kChestSlots) Refuse("chestRewards", "has a slot out of its range");
         player.chestRewards.push_back({*slot, chest.String()});
       }
     }},
    Seconds<&PlayerSaveData::timers>("timers"),
    {"timernotifications",
     [](const PlayerSaveData& player) { return PairsAsObject(player.timerNotifications); },
     [](const Field& field, PlayerSaveData& player) {
       for (const Field& notification : field.Members()) {
         player.timerNotifications.push_back({std::string(notification.Key()), notification.String()});
       }
     }},
    Seconds<&PlayerSaveData::timerLengths>("timerlengths"),
    Counts<&PlayerSaveData::creatureBattleScores>("creatureBattleScore"),
    Counts<&PlayerSaveData::creatureBossBattleScore>("creatureBossBattleScore"),
    Counts<&PlayerSaveData::creatureUsages>("creatureUsages"),
    Record<&PlayerSaveData::lifetimeStats>("lifetimeStats"),
    Plain<&PlayerSaveData::pushNotificationPromptServed>("pushNotificationPromptServed"),
    Plain<&PlayerSaveData::iapEngagementSecsAcc>("iapEngagementSecsAcc"),
    Plain<&PlayerSaveData::privacyPolicyOptInVersion>("privacyPolicyOptInVersion"),
    Plain<&PlayerSaveData::lastPrizeWheelClaimUnixTime>("lastTimePrizeWheelClaimed"),
    {"surveyIds", [](const PlayerSaveData& player) { return ::ToJson(player.surveyIds); },
     [](const Field& field, PlayerSaveData& player) { player.surveyIds = ReadStringSet(field); }},
    {"claimedRewards",
     [](const PlayerSaveData& player) {
       Json rewards = Json::Array{};
       for (const auto& [type, timestamp, contents] : player.claimedRewards) {
         rewards.Add(Json::Object{{"type", type}, {"contents", contents}, {"timestamp", timestamp}});
       }
       return rewards;
     },
     [](const Field& field, PlayerSaveData& player) {
       for (const Field& item : field.Items()) {
         const Field reward = item.Required();
         player.claimedRewards.push_back(
             {reward["type"].String("unknown"), reward["timestamp"].Time(), reward["contents"].String()});
       }
     }},
    // Written by earlier versions, and by this one only when it writes back such a save as it was.
    {"saveLine",
     [](const PlayerSaveData& player) {
       const PlayerSaveData::SaveLine& line = player.saveLine;
       if (line == PlayerSaveData::SaveLine()) return Json();
       return Json(Json::Object{{"began", line.began},
                                {"saves", line.saves},
                                {"branchedFromLine", line.branchedFromLine},
                                {"branchedFromSave", line.branchedFromSave}});
     },
     [](const Field& field, PlayerSaveData& player) {
       player.saveLine = {field["began"].Time(), field["saves"].Int(), field["branchedFromLine"].Time(),
                          field["branchedFromSave"].Int()};
     }},
    // Left out for a save from before copies were named, which so reads and writes back as it was. An id
    // that is not one is passed over, and so the copy is known by what it holds.
    {"saveHistory",
     [](const PlayerSaveData& player) {
       const PlayerSaveData::SaveHistory& history = player.saveHistory;
       if (history == PlayerSaveData::SaveHistory()) return Json();
       Json past = Json::Array{};
       for (const std::uint64_t id : history.past) past.Add(IdText(id));
       Json written = Json::Object{};
       if (history.id) written.Set("id", IdText(*history.id));
       written.Set("past", std::move(past));
       return written;
     },
     [](const Field& field, PlayerSaveData& player) {
       PlayerSaveData::SaveHistory& history = player.saveHistory;
       history.id = ParseId(field["id"].String());
       for (const Field& id : field["past"].Items()) {
         if (!id.Raw().IsString()) continue;
         if (const std::optional<std::uint64_t> read = ParseId(id.Raw().AsString()))
           history.past.push_back(*read);
       }
     }},
};

const Key<MapSaveData> kMapKeys[] = {
    {"mapController",
     [](const MapSaveData& map) {
       return Json(Json::Object{{"cameraDistance", map.cameraDistance},
                                {"cameraFocusX", map.cameraFocus.x},
                                {"cameraFocusY", map.cameraFocus.y},
                                {"cameraFocusZ", map.cameraFocus.z}});
     },
     [](const Field& camera, MapSaveData& map) {
       map.cameraDistance = camera["cameraDistance"].Float();
       map.cameraFocus = {camera["cameraFocusX"].Float(), camera["cameraFocusY"].Float(),
                          camera["cameraFocusZ"].Float()};
     }},
};

// A garbled task entry costs at most the choice of one building, so it is passed over (or read as the first
// building) where a wrong kind elsewhere refuses the file. The lists themselves must still be lists.
const Key<TaskSaveData> kTaskKeys[] = {
    {"taskCompleteArray",
     [](const TaskSaveData& tasks) {
       Json completed = Json::Array{};
       for (const CompletedTaskInfo& task : tasks.completedTasks) {
         completed.Add(Json::Object{{task.TaskID, task.ChoiceIndex}});
       }
       return completed;
     },
     [](const Field& field, TaskSaveData& tasks) {
       for (const Field& entry : field.Items()) {
         if (!entry.Raw().IsObject()) continue;
         for (const Field& task : entry.Members()) {
           AddOnce(tasks.completedTasks, {std::string(task.Key()), task.Raw().AsInt(0)});
         }
       }
     }},
    {"activeTaskArray", [](const TaskSaveData& tasks) { return ::ToJson(tasks.activeTasks); },
     [](const Field& field, TaskSaveData& tasks) {
       for (const Field& task : field.Items()) {
         if (task.Raw().IsString()) AddOnce(tasks.activeTasks, task.Raw().AsString());
       }
     }},
};

const Key<QuestSaveData> kQuestKeys[] = {
    {"quest",
     [](const QuestSaveData& quests) {
       Json quest = Json::Object{{"seed", quests.seed}};
       if (const auto& log = quests.battleLog) {
         quest.Set("battleLog", Json::Object{{"version", log->version}, {"data", Base64::Encode(log->data)}});
       }
       return quest;
     },
     [](const Field& quest, QuestSaveData& quests) {
       // A save without a seed gets one from the clock.
       const auto millisecond = WallClock::Local().time_since_epoch() % std::chrono::seconds(1);
       quests.seed = quest["seed"].Int(kAnyInt, static_cast<int>(millisecond.count()));

       const Field log = quest["battleLog"];
       if (!log.IsPresent()) return;
       std::optional<Bytes> bytes = Base64::Decode(log["data"].String());
       if (!bytes) Refuse("battleLog", "is not Base64");
       quests.battleLog = Orvia::BinaryBlob::Create(log["version"].Int(), std::move(*bytes));
     }},
};

template <class Part, std::size_t kCount>
bool IsKeyOf(const Key<Part> (&keys)[kCount], std::string_view name) {
  return std::ranges::any_of(keys, [&](const Key<Part>& key) { return key.name == name; });
}

// ---- What a newer version wrote

using Unknown = Orvia::UnknownKeys::Key;
using Path = std::vector<std::string>;

// The records of the save: objects of named members, of which those that this version does not know are kept
// and written back after the member that each followed, as the save's own keys are. Each is named by where it
// stands, a member of another after a '.' and every item of a list after "[]". The items of a list are told
// apart by members that the game never changes in an item, so that a card levelled, a card added before it or
// a reward claimed after it keeps what it held, and an item that the game drops takes its members with it.
// The counts, the timers, the chests' slots and the tasks are no records: every member there is one of the
// game's own names.
struct RecordPlace {
  std::string_view where;
  std::vector<std::string_view> identity;  // of each item of a list
  std::string_view unwritten;              // a member read from older saves and never written back
};

const RecordPlace kRecords[] = {
    {.where = "linkedAccount", .unwritten = "fbUserToken"},  // A token is never written.
    {.where = "battleStats"},
    {.where = "purchases"},
    {.where = "purchases.salesPurchases[]", .identity = {"saleId", "epochTime"}},
    {.where = "engagementLog"},
    {.where = "engagementLog.sales[]", .identity = {"eventId", "epochTime"}},
    {.where = "cards[]", .identity = {"name"}},
    {.where = "lifetimeStats"},
    {.where = "claimedRewards[]", .identity = {"type", "timestamp"}},
    {.where = "saveLine"},
    {.where = "saveHistory"},
    {.where = "mapController"},
    {.where = "quest"},
    {.where = "quest.battleLog"},
};

const RecordPlace* FindRecord(std::string_view where) {
  const auto found = std::ranges::find(kRecords, where, &RecordPlace::where);
  return found == std::ranges::end(kRecords) ? nullptr : &*found;
}

std::string PlaceOfMember(std::string_view where, std::string_view member) {
  return fmt::format("{}.{}", where, member);
}
std::string PlaceOfItems(std::string_view where) { return fmt::format("{}[]", where); }

Path Into(Path path, std::string step) {
  path.push_back(std::move(step));
  return path;
}

// What tells each item of a list of records from the others: the members that name it, and how many items
// that they name alike come before it. An item that is no record has none.
std::vector<std::string> IdentitiesOf(const Json& list, const RecordPlace& items) {
  std::vector<std::string> identities;
  std::map<std::string, int, std::less<>> alikeBefore;
  for (const Json& item : list.Items()) {
    if (!item.IsObject()) {
      identities.emplace_back();
      continue;
    }
    Json identity = Json::Array{};
    for (const std::string_view member : items.identity) identity.Add(item[member]);
    identity.Add(alikeBefore[identity.Text()]++);
    identities.push_back(identity.Text());
  }
  return identities;
}

// What this version does not know goes back after the key or member it followed, even where that one is left
// out; what followed one that this version does not write goes at the end.
class UnknownWriter {
 public:
  UnknownWriter(const Orvia::UnknownKeys& unknown, const Path& within, const auto& isKnown) {
    for (const Unknown& key : unknown.keys) {
      if (key.within != within) continue;
      if (key.after.empty() || isKnown(key.after)) {
        _after.emplace(key.after, &key);
      } else {
        _unplaced.push_back(&key);
      }
    }
  }

  void WriteAfter(std::string_view known, Json& object) const {
    const auto [first, last] = _after.equal_range(known);
    for (auto key = first; key != last; ++key) object.Set(key->second->name, key->second->value);
  }
  void WriteUnplaced(Json& object) const {
    for (const Unknown* key : _unplaced) object.Set(key->name, key->value);
  }

 private:
  std::multimap<std::string_view, const Unknown*> _after;
  std::vector<const Unknown*> _unplaced;
};

// A value as this version writes it, with what it does not know written back into each record within it.
Json WithUnknownMembers(const Json& value, std::string_view where, const Path& within,
                        const Orvia::UnknownKeys& unknown) {
  if (value.IsArray()) {
    const RecordPlace* items = FindRecord(PlaceOfItems(where));
    if (!items) return value;
    const std::vector<std::string> identities = IdentitiesOf(value, *items);
    Json list = Json::Array{};
    for (std::size_t at = 0; at < identities.size(); ++at) {
      list.Add(WithUnknownMembers(value[at], items->where, Into(within, identities[at]), unknown));
    }
    return list;
  }
  if (!value.IsObject() || !FindRecord(where)) return value;
  const UnknownWriter writer(unknown, within,
                             [&](std::string_view member) { return value.Contains(member); });
  Json record = Json::Object{};
  writer.WriteAfter("", record);
  for (const auto& [name, member] : value.Members()) {
    record.Set(name, WithUnknownMembers(member, PlaceOfMember(where, name), Into(within, name), unknown));
    writer.WriteAfter(name, record);
  }
  writer.WriteUnplaced(record);
  return record;
}

template <class Part, std::size_t kCount>
void WritePart(const Key<Part> (&keys)[kCount], const std::shared_ptr<Part>& part, Json& save) {
  if (!part) return;
  const Orvia::UnknownKeys& unknown = part->unknownKeys;
  const UnknownWriter writer(unknown, {}, [&](std::string_view name) { return IsKeyOf(keys, name); });
  writer.WriteAfter("", save);
  for (const Key<Part>& key : keys) {
    Json value = key.write(*part);
    if (!unknown.keys.empty()) value = WithUnknownMembers(value, key.name, {key.name}, unknown);
    if (!value.IsNull()) save.Set(key.name, std::move(value));
    writer.WriteAfter(key.name, save);
  }
  writer.WriteUnplaced(save);
}

template <class Part, std::size_t kCount>
void ReadPart(const Key<Part> (&keys)[kCount], const Field& save, Part& part) {
  for (const Key<Part>& key : keys) key.read(save[key.name], part);
}

// The members of the records within a value read that this version does not write, as they were read, each
// with the record that held it: an item of a list that this version kept is found by what tells it apart.
void KeepUnknownMembers(const Json& read, const Json& written, std::string_view where, const Path& within,
                        Orvia::UnknownKeys& unknown) {
  if (read.IsArray() && written.IsArray()) {
    const RecordPlace* items = FindRecord(PlaceOfItems(where));
    if (!items) return;
    std::map<std::string, const Json*, std::less<>> writtenItems;
    const std::vector<std::string> writtenIdentities = IdentitiesOf(written, *items);
    for (std::size_t at = 0; at < writtenIdentities.size(); ++at) {
      writtenItems.emplace(writtenIdentities[at], &written[at]);
    }
    const std::vector<std::string> readIdentities = IdentitiesOf(read, *items);
    for (std::size_t at = 0; at < readIdentities.size(); ++at) {
      const auto kept = writtenItems.find(readIdentities[at]);
      if (kept == writtenItems.end()) continue;
      KeepUnknownMembers(read[at], *kept->second, items->where, Into(within, readIdentities[at]), unknown);
    }
    return;
  }
  const RecordPlace* record = FindRecord(where);
  if (!record || !read.IsObject() || !written.IsObject()) return;
  std::string_view after;
  for (const auto& [name, value] : read.Members()) {
    if (const Json* known = written.Find(name)) {
      after = name;
      KeepUnknownMembers(value, *known, PlaceOfMember(where, name), Into(within, name), unknown);
    } else if (name != record->unwritten) {
      unknown.keys.push_back({.within = within, .after = std::string(after), .name = name, .value = value});
    }
  }
}

template <class Part, std::size_t kCount>
void KeepUnknownMembers(const Key<Part> (&keys)[kCount], const Json& save, Part& part) {
  for (const Key<Part>& key : keys) {
    // Only a record, or a list of them, holds what this version does not know, and the others are not
    // written again to find out.
    if (!FindRecord(key.name) && !FindRecord(PlaceOfItems(key.name))) continue;
    KeepUnknownMembers(save[key.name], key.write(part), key.name, {key.name}, part.unknownKeys);
  }
}

// Each key belongs to the part whose key it followed; those before any known key, to the player's.
void KeepUnknownKeys(const Json& save, const Orvia::SaveGameData& data) {
  Orvia::UnknownKeys* part = &data.player->unknownKeys;
  std::string_view after;
  for (const auto& [name, value] : save.Members()) {
    if (IsKeyOf(kPlayerKeys, name)) {
      part = &data.player->unknownKeys;
    } else if (IsKeyOf(kMapKeys, name)) {
      part = &data.map->unknownKeys;
    } else if (IsKeyOf(kTaskKeys, name)) {
      part = &data.task->unknownKeys;
    } else if (IsKeyOf(kQuestKeys, name)) {
      part = &data.quest->unknownKeys;
    } else {
      part->keys.push_back({.after = std::string(after), .name = name, .value = value});
      continue;
    }
    after = name;
  }
  KeepUnknownMembers(kPlayerKeys, save, *data.player);
  KeepUnknownMembers(kMapKeys, save, *data.map);
  KeepUnknownMembers(kTaskKeys, save, *data.task);
  KeepUnknownMembers(kQuestKeys, save, *data.quest);
}

}  // namespace

std::string ToJson(const Orvia::SaveGameData& data) {
  Json save = Json::Object{};
  WritePart(kPlayerKeys, data.player, save);
  WritePart(kMapKeys, data.map, save);
  WritePart(kTaskKeys, data.task, save);
  WritePart(kQuestKeys, data.quest, save);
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
  ReadPart(kPlayerKeys, save, *data.player);
  ReadPart(kMapKeys, save, *data.map);
  ReadPart(kTaskKeys, save, *data.task);
  ReadPart(kQuestKeys, save, *data.quest);
  KeepUnknownKeys(*json, data);
  return data;
}

Orvia::SaveGameData FromFile(const std::filesystem::path& path) {
  std::string error;
  const std::optional<std::string> text = Files::Read(path, &error);
  if (!text) throw std::runtime_error(error);
  return FromJson(*text);
}

}  // namespace Vantu::SaveGameJsonSerializer
