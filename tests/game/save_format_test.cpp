/*
 * Holds the save's JSON reader and writer to an exact round trip, and fixes which input is
 * refused, forgiven or given a default. Most tests start from one full save, change a single value
 * or splice in extra members, and read the result. Comparing whole texts checks order as well as
 * content. Members that the reader doesn't know are kept with the part or record that held them,
 * along with the key that they followed, so that writing can put them back. The snapshot and the
 * byte form of the battle statistics are covered last.
 */
#include <gmock/gmock.h>

#include "game/config/game_config.h"
#include "game/run.h"
#include "game/save/save_game_json_serializer.h"
#include "game/save/save_game_snapshot_asset.h"
#include "platform/device/files.h"
#include "support/log_capture.h"

namespace {

using namespace Vantu::SaveGameJsonSerializer;

// The keys stand in the order in which the writer puts them, since tests compare this text with
// its output. 9007199254740993 is 2^53 + 1, which a double can't hold: read through one, it would
// come back as 9007199254740992.
constexpr std::string_view kFullSave =
    R"({"firstClientVersion":"1.2.3","saveVersion":2,"playerLevel":3,"magic":4,"gold":5,"keys":6,"pages":7,)"
    R"("redeals":8,"bonusTurns":9,"chestSequence":10,"battleIndex":11,"displayName":"Zoë \"Z\" 🐇","starRating":4,)"
    R"("linkedAccount":{},"battleStats":{"attempts":1,"specials":2,"continues":3,"redeals":4,"turns":5},)"
    R"("purchases":{"salesPurchases":[{"saleId":"tea","productId":"purse","epochTime":9007199254740993}]},)"
    R"("engagementLog":{"sales":[{"eventId":"tea","eventType":1,"epochTime":12,"battleIndex":3}]},)"
    R"("activeObjectives":["a"],"completedObjectives":["b"],"completedQuests":["c"],)"
    R"("rpgMapPositionX":-103,"rpgMapPositionY":0.1,"rpgMapPositionZ":571.5,)"
    R"("cards":[{"name":"orvia","currentLevel":2,"xp":1,"shards":3}],"team":["orvia","","",""],)"
    R"("boosts":{"zest":2,"aim":1},"chestRewards":{"2":"gold"},"timers":{"lives":"9007199254740993"},)"
    R"("timernotifications":{"lives":"Full"},"timerlengths":{"lives":"1800"},"creatureBattleScore":{"bat":2},)"
    R"("creatureBossBattleScore":{"dodo":1},)"
    R"("creatureUsages":{"orvia":7},"lifetimeStats":{"goldSpent":1,"energySpent":2,"goldEarned":3},)"
    R"("pushNotificationPromptServed":true,"iapEngagementSecsAcc":1.5,"privacyPolicyOptInVersion":1,)"
    R"("lastTimePrizeWheelClaimed":1700000000,"surveyIds":["s"],)"
    R"("claimedRewards":[{"type":"survey","contents":"g:1,r:2,l:3","timestamp":99}],)"
    R"("mapController":{"cameraDistance":1,"cameraFocusX":2,"cameraFocusY":3,"cameraFocusZ":4},)"
    R"("taskCompleteArray":[{"TASK_A":-1},{"TASK_B":2}],"activeTaskArray":["TASK_C"],)"
    R"("quest":{"seed":42,"battleLog":{"version":1,"data":"AQID"}}})";

// These four lists are enough for a save to be read; the other values take defaults.
constexpr std::string_view kLeastSave =
    R"({"activeObjectives":[],"completedObjectives":[],"cards":[],"team":[]})";

// Gives the full save with one top-level value replaced, or added where the save has no such key,
// as with "saveHistory". The value must itself be valid JSON, since it is parsed before it is put
// in.
std::string With(const std::string& key, std::string_view value) {
  Json save = *Json::Parse(kFullSave);
  save.Set(key, *Json::Parse(value));
  return save.Text();
}

TEST(SaveFormat, EveryKeySurvivesInItsOrder) { EXPECT_EQ(ToJson(FromJson(kFullSave)), kFullSave); }

TEST(SaveFormat, ASaveThatAGameWroteReadsAndWritesBackByteForByte) {
  // The path of the recorded save comes from a macro set outside this code.
  const std::optional<std::string> stored = Files::Read(ORVIA_RECORDED_SAVE);
  ASSERT_TRUE(stored);
  EXPECT_EQ(ToJson(FromJson(*stored)), *stored);
}

// A save names its copy and the copies before it. One from before copies were named has no history, and one
// from when lines were kept has its line; each reads and writes back as it was.
TEST(SaveFormat, TheHistoryOfASaveIsKeptAndSoIsAnOldLine) {
  using History = Orvia::PlayerSaveData::SaveHistory;
  std::string named(kFullSave);
  // The history is spliced in just before the map's first key, which is the place where the writer
  // puts it; elsewhere the texts would differ.
  named.insert(named.find(R"("mapController")"),
               R"("saveHistory":{"id":"9f0c00000000beef","past":["0123456789abcdef","fedcba9876543210"]},)");
  EXPECT_EQ(ToJson(FromJson(named)), named);
  // An id is 16 lower-case hex digits in the file and a 64-bit number in memory. The order of the
  // past is kept.
  EXPECT_EQ(FromJson(named).player->saveHistory,
            (History{0x9f0c00000000beef, {0x0123456789abcdef, 0xfedcba9876543210}}));
  EXPECT_EQ(FromJson(kFullSave).player->saveHistory, History());

  std::string onALine(kFullSave);
  onALine.insert(onALine.find(R"("mapController")"),
                 R"("saveLine":{"began":-86399983,"saves":4,"branchedFromLine":1690000000000,)"
                 R"("branchedFromSave":9},)");
  EXPECT_EQ(ToJson(FromJson(onALine)), onALine);

  // What is no id is passed over.
  const History garbled =
      FromJson(With("saveHistory", R"({"id":"9F0C00000000BEEF","past":["0123456789abcdef",7,"abc",null]})"))
          .player->saveHistory;
  // The upper-case id, the number, the short text and the null are dropped without failing the
  // load. An "id" that is not text at all is refused instead, as the faults further down show.
  EXPECT_EQ(garbled, (History{std::nullopt, {0x0123456789abcdef}}));
}

TEST(SaveFormat, WhatIsLeftOutHasADefault) {
  // The clock is fixed because the default seed comes from it: 1,000,321 milliseconds leave 321
  // past the whole second.
  WallClock::Simulate(UtcTime(std::chrono::milliseconds(1'000'321)));
  const Orvia::SaveGameData data = FromJson(kLeastSave);

  // The default is taken from the game's configuration, so it moves with the balance file.
  EXPECT_EQ(data.player->redeals, Vantu::Game::Config().Data().player.startRedeals);
  EXPECT_EQ(data.player->firstClientVersion.ToString(), "1.0.0");
  EXPECT_EQ(data.quest->seed, 321);
  EXPECT_FALSE(data.quest->battleLog);
}

TEST(SaveFormat, RefusesWhatCannotBeTrusted) {
  // Each pair spoils one key of an otherwise good save, so a refusal can be laid to that key
  // alone. The faults are of kind or form: a list that is no list, a version part or a chest key
  // that is no number, battle data that is not base64.
  const std::pair<const char*, const char*> faults[] = {
      {"activeObjectives", "null"},
      {"cards", "5"},
      {"cards", R"([{"name":7}])"},
      {"team", "{}"},
      {"gold", R"("lots")"},
      {"firstClientVersion", R"("1.x.0")"},
      {"chestRewards", R"({"first":"gold"})"},
      {"claimedRewards", "[3]"},
      {"taskCompleteArray", R"({"TASK_A":1})"},
      {"quest", R"({"battleLog":{"data":"%%%"}})"},
      {"saveLine", R"({"began":"today"})"},
      {"saveHistory", "[]"},
      {"saveHistory", R"({"id":7})"},
      {"saveHistory", R"({"past":"0123456789abcdef"})"},
  };
  for (const auto& [key, value] : faults) EXPECT_ANY_THROW(FromJson(With(key, value))) << key << value;
  // The root must be an object too.
  EXPECT_ANY_THROW(FromJson("[]"));
  EXPECT_ANY_THROW(FromJson("null"));
}

// None of these was written by the game, and taking one in would save it back over the backup and the cloud.
TEST(SaveFormat, RefusesANumberOutOfItsRange) {
  // The limits differ by field. Counts stop at 2147483647, so 2147483648 is the first one refused;
  // 1e39 is beyond what a float can hold, and 1e19 beyond a 64-bit integer. Most counts also
  // refuse negatives, while "redeals" refuses -1e12 for its size and not for its sign.
  const std::pair<const char*, const char*> faults[] = {
      {"gold", "-5"},
      {"battleIndex", "-1"},
      {"gold", "1e12"},
      {"pages", "2147483648"},
      {"redeals", "-1e12"},
      {"starRating", "6"},
      {"boosts", R"({"zest":3000000000})"},
      {"creatureUsages", R"({"orvia":-1})"},
      {"cards", R"([{"name":"bat","xp":-1}])"},
      {"chestRewards", R"({"4":"basic"})"},
      {"lifetimeStats", R"({"goldEarned":1e12})"},
      {"battleStats", R"({"turns":-3})"},
      {"rpgMapPositionX", "1e39"},
      {"iapEngagementSecsAcc", "-1"},
      {"lastTimePrizeWheelClaimed", "1e19"},
      {"lastTimePrizeWheelClaimed", "-1e19"},
      {"mapController", R"({"cameraDistance":-1e300})"},
      {"quest", R"({"seed":2147483648})"},
  };
  for (const auto& [key, value] : faults) EXPECT_ANY_THROW(FromJson(With(key, value))) << key << value;

  // The largest values still read. The wheel's time has to be read as an integer, since a double
  // would round 9223372036854775807 up to 2^63.
  const Orvia::SaveGameData edges = FromJson(With("gold", "2147483647"));
  EXPECT_EQ(edges.player->gold, 2147483647);
  EXPECT_EQ(FromJson(With("quest", R"({"seed":-2147483648})")).quest->seed, -2147483648);
  EXPECT_EQ(
      FromJson(With("lastTimePrizeWheelClaimed", "9223372036854775807")).player->lastPrizeWheelClaimUnixTime,
      9223372036854775807);
}

// A clock may be set to any year, and what it stamps on a save reads back as it was written.
TEST(SaveFormat, TimesBefore1970AreTimes) {
  // -86400 is one day before 1970 began.
  const std::string stamped = With("lastTimePrizeWheelClaimed", "-86400");
  const Orvia::SaveGameData read =
      FromJson(With("claimedRewards", R"([{"type":"gift","timestamp":-86400}])"));
  EXPECT_EQ(read.player->claimedRewards.at(0).timestamp, -86400);
  EXPECT_EQ(FromJson(stamped).player->lastPrizeWheelClaimUnixTime, -86400);
  EXPECT_EQ(ToJson(FromJson(stamped)), stamped);
  EXPECT_EQ(FromJson(With("engagementLog", R"({"sales":[{"eventId":"tea","epochTime":-12}]})"))
                .player->engagementLog.sales.at(0)
                .epochTime,
            -12);
}

TEST(SaveFormat, ForgivesWhatOlderSavesHold) {
  // What follows the three numbers of a version is dropped.
  EXPECT_EQ(FromJson(With("firstClientVersion", R"("2.0.1-rc.1")")).player->firstClientVersion.ToString(),
            "2.0.1");
  // Fractions are cut towards zero before the range is checked, so -0.5 becomes 0 and passes where
  // -5 is refused.
  EXPECT_EQ(FromJson(With("gold", "2.9")).player->gold, 2);
  EXPECT_EQ(FromJson(With("gold", "-0.5")).player->gold, 0);
  // The player takes fewer than none as none.
  EXPECT_EQ(FromJson(With("redeals", "-4")).player->redeals, -4);
  // Timers are numbers written as text. The bare 5 and the "x" are skipped, which leaves "c".
  EXPECT_EQ(FromJson(With("timers", R"({"a":5,"b":"x","c":"7"})")).player->timers.size(), 1u);
  // An exact repeat of a card is dropped; the third differs in its xp and stays.
  EXPECT_EQ(FromJson(With("cards", R"([{"name":"bat"},{"name":"bat"},{"name":"bat","xp":1}])"))
                .player->cards.size(),
            2u);
}

// Each part keeps the keys that followed its own, and writes them back where they stood.
TEST(SaveFormat, KeysOfANewerVersionAreWrittenBackWhereTheyWere) {
  std::string newer(kFullSave);
  // Puts members in front of the first place where the key occurs, so it suits keys whose first
  // occurrence is the top-level one.
  const auto insertBefore = [&](std::string_view key, std::string_view members) {
    newer.insert(newer.find(fmt::format(R"("{}":)", key)), members);
  };
  // Position 1 is just inside the opening brace, before the first known key.
  newer.insert(1, R"("first":1,)");
  insertBefore("keys", R"("sparkles":{"a":[1,{"b":null}]},"glitter":"x",)");
  insertBefore("mapController", R"("lastOfThePlayer":true,)");
  insertBefore("taskCompleteArray", R"("mapZoom":2.5,)");
  insertBefore("quest", R"("taskHints":[],)");
  newer.insert(newer.size() - 1, R"(,"questMood":"calm")");
  // And the members of the records, one level down.
  const auto insertInto = [&](std::string_view record, std::string_view before, std::string_view members) {
    // Looks for the record first, then for the key after it. An empty key means the end of the
    // record, taken as the next closing brace, so that form needs a record without objects inside
    // it.
    const std::size_t start = newer.find(fmt::format(R"("{}":{{)", record));
    newer.insert(before.empty() ? newer.find('}', start) : newer.find(fmt::format(R"("{}":)", before), start),
                 members);
  };
  insertInto("lifetimeStats", "goldSpent", R"("chestsOpened":4,)");
  insertInto("lifetimeStats", "", R"(,"tea":{"cups":2})");
  insertInto("mapController", "cameraFocusY", R"("tilt":0.5,)");
  insertInto("quest", "battleLog", R"("mood":[],)");

  const Orvia::SaveGameData data = FromJson(newer);
  EXPECT_EQ(ToJson(data), newer);
  // Writes each kept key as the path to its record, the known key that it followed, "<" and its
  // own name. Nothing before "<" means that it came first.
  const auto names = [](const Orvia::UnknownKeys& unknown) {
    std::vector<std::string> names;
    for (const auto& key : unknown.keys) {
      std::string within;
      for (const std::string& step : key.within) within += step + ".";
      names.push_back(within + key.after + "<" + key.name);
    }
    return names;
  };
  // Both "sparkles" and "glitter" hang on "gold": the anchor is the last known key, not the
  // unknown one between. Their order in the list then keeps them apart.
  EXPECT_THAT(
      names(data.player->unknownKeys),
      testing::ElementsAre("<first", "gold<sparkles", "gold<glitter", "claimedRewards<lastOfThePlayer",
                           "lifetimeStats.<chestsOpened", "lifetimeStats.goldEarned<tea"));
  // An unknown key goes to the part whose key it followed, so "mapZoom" after "mapController" is
  // the map's and not the player's.
  EXPECT_THAT(names(data.map->unknownKeys),
              testing::ElementsAre("mapController<mapZoom", "mapController.cameraFocusX<tilt"));
  EXPECT_THAT(names(data.task->unknownKeys), testing::ElementsAre("activeTaskArray<taskHints"));
  EXPECT_THAT(names(data.quest->unknownKeys), testing::ElementsAre("quest<questMood", "quest.seed<mood"));
}

// Every record of the save, and every record in its lists, keeps what a newer version wrote in it, after the
// member that it followed.
TEST(SaveFormat, MembersOfANewerVersionAreWrittenBackInTheRecordThatHeldThem) {
  std::string full(kFullSave);
  // The full save lacks a history and has a single card. Both are filled out here, so that the
  // history is covered and a list is tested past its first item.
  full.insert(full.find(R"("mapController")"),
              R"("saveHistory":{"id":"9f0c00000000beef","past":["0123456789abcdef"]},)");
  full.insert(full.find(R"(],"team")"), R"(,{"name":"bat","currentLevel":1,"xp":0,"shards":0})");
  // Each member goes in before the text that follows it in its record, found from where the record begins.
  const struct {
    std::string_view record;
    std::string_view before;
    std::string_view members;
  } newer[] = {
      {R"("linkedAccount":{)", "}", R"("since":3)"},
      {R"("battleStats":{)", R"("turns")", R"("fled":1,)"},
      {R"("purchases":{)", R"("salesPurchases")", R"("refunds":[],)"},
      {R"("salesPurchases":[{)", R"("epochTime")", R"("store":{"name":"play"},)"},
      {R"("sales":[{)", "}", R"(,"seen":2)"},
      {R"("cards":[{)", R"("xp")", R"("foil":true,)"},
      {R"({"name":"bat")", "}", R"(,"hat":"red")"},
      {R"("claimedRewards":[{)", R"("type")", R"("from":"tea",)"},
      {R"("saveHistory":{)", R"("past")", R"("device":"a",)"},
      {R"("quest":{)", R"("seed")", R"("mood":1,)"},
      {R"("battleLog":{)", "}", R"(,"codec":"gz")"},
  };
  // The search for the following text starts after the record's opening. "epochTime", for one,
  // occurs in purchases and in sales, and a search from the top would find the first.
  const auto insert = [](std::string& save, const auto& member) {
    save.insert(save.find(member.before, save.find(member.record) + member.record.size()), member.members);
  };

  std::string all = full;
  // Each addition is tried alone, so that a failure names it, and is also gathered into one text
  // that holds them all.
  for (const auto& member : newer) {
    std::string one = full;
    insert(one, member);
    EXPECT_EQ(ToJson(FromJson(one)), one) << member.members;
    insert(all, member);
  }
  EXPECT_EQ(ToJson(FromJson(all)), all);

  // A token is read from an older save, and never written back, whatever follows it.
  constexpr std::string_view kNoAccount = R"("linkedAccount":{})";
  // The member after the token has lost the key that it followed, and must still be written, now
  // as the first of its record.
  std::string token = full;
  token.replace(token.find(kNoAccount), kNoAccount.size(),
                R"("linkedAccount":{"fbUserToken":"t","since":3})");
  EXPECT_THAT(ToJson(FromJson(token)), testing::HasSubstr(R"("linkedAccount":{"since":3},)"));
}

// An item keeps its members whatever else the game does to its list, and one that the game drops takes its
// members with it.
TEST(SaveFormat, MembersOfANewerVersionStayWithTheirItem) {
  const Orvia::SaveGameData data = FromJson(With(
      "cards", R"([{"name":"orvia","foil":true},{"name":"bat","hat":"red"},{"name":"dodo","hat":"blue"}])"));
  auto& cards = data.player->cards;
  // Drops orvia, and its "foil" with it. The level then goes to bat, now first, and the reversal
  // puts dodo ahead of it.
  cards.erase(cards.begin());
  cards[0].currentLevel = 3;
  std::ranges::reverse(cards);
  // A card that was not read from a save has no extra members to write.
  cards.insert(cards.begin(), {"sheep"});
  // "hat" returns to its place after "name", before the numbers that the writer fills in as 0.
  EXPECT_THAT(ToJson(data),
              testing::HasSubstr(R"("cards":[{"name":"sheep","currentLevel":0,"xp":0,"shards":0},)"
                                 R"({"name":"dodo","hat":"blue","currentLevel":0,"xp":0,"shards":0},)"
                                 R"({"name":"bat","hat":"red","currentLevel":3,"xp":0,"shards":0}],)"));
}

TEST(SaveFormat, AGarbledTaskEntryCostsOnlyItself) {
  // Entries that are not objects vanish. Inside an object, a value that is no number counts as 0
  // and 2.7 is cut to 2, while "task_c" leaves no entry beside "TASK_C".
  const Orvia::SaveGameData data = FromJson(With(
      "taskCompleteArray", R"(["TASK_A",7,{"TASK_B":"2","TASK_C":2.7},null,{"TASK_D":null},{"task_c":2}])"));
  const std::vector<CompletedTaskInfo> expected{{"TASK_B", 0}, {"TASK_C", 2}, {"TASK_D", 0}};
  EXPECT_EQ(data.task->completedTasks, expected);
  // Active tasks keep the text items and skip the rest. This leniency is for items; a
  // "taskCompleteArray" that is no list is refused.
  EXPECT_EQ(FromJson(With("activeTaskArray", R"([1,"TASK_C",{}])")).task->activeTasks,
            std::vector<std::string>{"TASK_C"});
}

TEST(SaveFormat, ASnapshotTravelsAsOneLineOfAscii) {
  LogCapture log;
  // The snapshot also goes to the log, whose last line is how the test gets hold of it.
  Orvia::Persistence::SaveGameSnapshotAsset{FromJson(kFullSave)}.CopyToClipboard();
  const std::string line = log.lines.back();
  // The save is JSON inside a JSON string, so its own escaped quotes are escaped again. The rabbit
  // lies beyond 16 bits and takes a pair of escapes.
  EXPECT_THAT(line, testing::HasSubstr(R"(Zo\u00eb \\\"Z\\\" \ud83d\udc07)"));

  Orvia::Persistence::SaveGameSnapshotAsset copy;
  copy.Load(line);
  // Text that is cut short is logged and leaves the data loaded before it in place.
  copy.Load(R"("cut short\)");
  EXPECT_EQ(ToJson(copy.data), kFullSave);
  EXPECT_EQ(log.Count("Bad data."), 1);
}

TEST(SaveFormat, BattleStatsAreTwentyBytes) {
  const BattleStats stats{1, 2, 3, 0x01020304, -1};
  // Five 32-bit integers, lowest byte first: 0x01020304 becomes 4, 3, 2, 1 and -1 becomes four
  // times 255.
  const std::vector<std::uint8_t> bytes{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 3, 2, 1, 255, 255, 255, 255};
  EXPECT_EQ(stats.ToBytes(), bytes);

  BattleStats read;
  BattleStats::TryParse(bytes, read);
  EXPECT_EQ(read, stats);
  // One byte too few throws, in spite of the name.
  EXPECT_THROW(BattleStats::TryParse(std::span(bytes).first(19), read), std::out_of_range);
}

}  // namespace
