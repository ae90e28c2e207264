/*
 * Checks how the battle sequence is read from its config, overridden from remote values, generated
 * past the story's end, and logged in the save. Tests that call BootGame work on the shared
 * QuestSystem and player, so they move the player to a battle before asking for the current quest.
 * The log travels as a gzipped blob, which Blob builds from hex.
 */
#include <gmock/gmock.h>

#include "battle/sequence/custom_battle_asset.h"
#include "battle/sequence/quest_config.h"
#include "battle/sequence/quest_system.h"
#include "game/creatures/creature_collection_asset.h"
#include "game/run.h"
#include "game/save/save_game_data.h"
#include "platform/data/gzip.h"
#include "platform/device/files.h"
#include "platform/random/random_source.h"
#include "platform/scene/resources.h"
#include "platform/services/local/local_remote_config.h"
#include "support/booted_game.h"
#include "support/log_capture.h"

namespace {

using namespace Vantu;
using testing::ElementsAre;

Orvia::BinaryBlob Blob(std::string_view hex, int version = 1) {
  return Orvia::BinaryBlob::Create(version, Gzip::Compress(*Hex::Decode(hex)));
}

// Battle 12: a bat, a bat and a beetle, a dodo.
const std::string kLoggedBattle =
    "0c000000"
    "00"
    "000100"
    "01000000"
    "01000000"
    "02000000"
    "05000000";

// The index alone is not enough for a generated battle, which draws on creatures the player owns,
// so those are unlocked too.
void WinBattlesUpTo(int index) {
  Game::Player().ForceBattleIndex(index);
  Game::QuestSystem().UnlockAllCreaturesUpTo(index);
}

TEST(QuestConfig, NumbersChaptersInTheOrderOfTheFile) {
  const auto chapters = QuestConfig::ParseChapters(*Json::Parse(
      R"({"TasksChapter05": {"A": "3  gold", "B": "many", "C": ""}, "version": 1, "TasksChapter02": {}})"));
  ASSERT_EQ(chapters.size(), 2u);
  EXPECT_EQ(chapters[1].id, "TasksChapter02");
  // A double space still parts 3 from gold. A word that is no number gives 0, while an empty text
  // gives 1, and both fall back to basic.
  EXPECT_THAT(chapters[0].tasks,
              ElementsAre(testing::FieldsAre("A", 3, "gold"), testing::FieldsAre("B", 0, "basic"),
                          testing::FieldsAre("C", 1, "basic")));
}

TEST(QuestConfig, RefusesAnUnknownCreature) {
  QuestConfig config;
  // Only foo is refused: the capital letter, the speech tag and rabbit_tutorial, all standing
  // before it, pass.
  config.loadFromString(R"({"Battles": [{"enemies": ["Bat speech:HELLO rabbit_tutorial", "beetle foo"]}]})");
  config.CacheConfigData();
  EXPECT_THAT([&] { config.ValidateData(); }, testing::ThrowsMessage<std::runtime_error>(
                                                  "Bad creature definition in json for battle 0:'foo'"));
}

TEST(Quest, TakesItsNameTierCreaturesAndSceneFromItsRecord) {
  const Quest quest(
      7, Orvia::QuestTypes::Page,
      {.bossBattle = true, .location = "graveyard", .enemies = {"Bat  beetle:3 speech:BYE", "dodo"}});
  EXPECT_EQ(quest.name, "battle0007");
  EXPECT_EQ(quest.difficulty, BattleDifficultyTiers::Boss);
  EXPECT_THAT(quest.getCreatureNames(), ElementsAre("bat", "beetle", "dodo"));
  EXPECT_EQ(quest.getSceneName(), "Gloomwood");

  Quest generated({.difficulty = 2});
  generated.generateRandomLocation();
  EXPECT_EQ(generated.getSceneName(), "Underwood");
  EXPECT_EQ(generated.difficulty, BattleDifficultyTiers::None);
  EXPECT_FALSE(generated.minimumLuck);
}

TEST(QuestSystem, AppliesRemoteOverridesButSkipsThoseThatCannotBeFought) {
  const Json values = Json::Object{{"battle.overrides", R"({"battles": [
      {"enemies": ["bat"]}, {"index": 1}, {"index": 2, "enemies": [""]}, {"index": 3, "enemies": ["walrus"]}]})"}};
  // Written before BootGame so that the overrides are there to be fetched; the log capture starts
  // before it too, or messages from the boot would be lost.
  ASSERT_TRUE(Files::Write(DataFolder::Path() / LocalRemoteConfig::kServerFile, values.Text()));
  const LogCapture log;
  BootGame();
  QuestSystem& sequence = Game::QuestSystem();
  ASSERT_TRUE(StepUntil([&] { return sequence.IsOverriden(3); }));

  EXPECT_FALSE(sequence.IsOverriden(1) || sequence.IsOverriden(2));
  EXPECT_GT(log.Count("Unexpected index in battle definition"), 0);
  EXPECT_GT(log.Count("battle 1 has no enemies"), 0);

  WinBattlesUpTo(sequence.QuestCount());
  // The generated battle is made at the index where the story has run out; then the player goes
  // back to 3, where the override has to win.
  sequence.RandomBattle(sequence.QuestCount());
  Game::Player().ForceBattleIndex(3);
  EXPECT_THAT(sequence.getCurrentQuest()->creatures, ElementsAre("walrus")) << "even over a generated battle";
}

TEST(QuestSystem, GeneratesTheSameBattleAgainUntilADeveloperChoosesAnother) {
  BootGame();
  QuestSystem& sequence = Game::QuestSystem();
  const int index = sequence.QuestCount();
  WinBattlesUpTo(index);
  EXPECT_FALSE(sequence.getCurrentQuest());

  sequence.RandomBattle(index);
  const Ref<Quest> first = sequence.getCurrentQuest();
  sequence.RandomBattle(index);
  EXPECT_EQ(first->creatures.size(), 3u);
  EXPECT_EQ(sequence.getCurrentQuest()->creatures, first->creatures);

  auto save = Orvia::SaveGameData::Create();
  sequence.OnSave(save, false);
  const auto log = QuestSystem::DecompressBattleLog(*save.quest->battleLog);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1].Waves[2].ToString(), first->creatures[2]);

  sequence.DebugSetCurrentQuest(3);
  EXPECT_EQ(sequence.getCurrentQuest()->name, "battle0003");
}

// A new player owns no enemy yet, and a generated battle draws only on the enemies the player owns.
TEST(QuestSystem, ADeveloperJumpsFromTheFirstBattleToAGeneratedOne) {
  BootGame();
  QuestSystem& sequence = Game::QuestSystem();
  const int farBeyondTheStory = sequence.QuestCount() + 74;
  // WinBattlesUpTo is not called, so this jump itself has to give the player enemies to draw on.
  sequence.DebugSetCurrentQuest(farBeyondTheStory);
  EXPECT_EQ(Game::Player().BattleIndex(), farBeyondTheStory);
  EXPECT_EQ(sequence.getCurrentQuest()->creatures.size(), 3u);
}

TEST(QuestSystem, LevelsEnemiesUpByTheBattlesReached) {
  BootGame();
  Game::getQuestConfig().loadFromString(R"({"EnemyUpgrades": {"3": "bat bat", "4": "bat dodo"}})");
  // The bat starts at level 1. Battle 3 names it twice, so it reaches 3; battle 4 adds one more
  // for 4. Each pass counts afresh: adding to the last result would give 6 at battle 9.
  for (const auto& [index, level] : {std::pair(2, 1), {3, 3}, {9, 4}}) {
    Game::Player().ForceBattleIndex(index);
    Game::QuestSystem().calculateEnemyLevels();
    EXPECT_EQ(Game::QuestSystem().getUpgradeLevelForCreature("bat"), level);
  }
}

TEST(BattleLog, KeepsItsBytesThroughALoadAndASave) {
  BootGame();
  auto save = Orvia::SaveGameData::Create();
  save.quest->battleLog = Blob("01000000" + kLoggedBattle);
  EXPECT_EQ(QuestSystem::DecompressBattleLog(*save.quest->battleLog).at(0).ToString(),
            "bat, bat beetle, dodo");

  Game::QuestSystem().OnLoad(save);
  // Compared after unpacking, since equal contents may be packed into different gzip bytes.
  EXPECT_EQ(Hex::Encode(*Gzip::Decompress(Game::QuestSystem().CompressBattleLog()->data)),
            "01000000" + kLoggedBattle);
}

TEST(BattleLog, KeepsWhatCanBeReadOfADamagedOne) {
  BootGame();
  const auto battlesIn = [](const Orvia::BinaryBlob& blob) {
    return QuestSystem::DecompressBattleLog(blob).size();
  };
  // The count promises 2147483647 battles, but the bytes hold one and the start of another, which
  // is dropped.
  EXPECT_EQ(battlesIn(Blob("ffffff7f" + kLoggedBattle + "0d00")), 1u) << "a count that promises too much";
  EXPECT_EQ(battlesIn(Blob("02000000" + kLoggedBattle +
                           "0d000000"
                           "00000000"
                           "63000000")),
            1u)
      << "an unknown code";
  // ffffffff is -1 as a signed count. This, an unknown version and data that is not gzip each give
  // an empty log instead of an exception.
  EXPECT_EQ(battlesIn(Blob("ffffffff" + kLoggedBattle)), 0u);
  EXPECT_EQ(battlesIn(Blob("01000000" + kLoggedBattle, 2)), 0u);
  EXPECT_EQ(battlesIn({1, BytesOf("not gzip")}), 0u);

  const Bytes sound = *Hex::Decode("02000000" + kLoggedBattle + kLoggedBattle);
  MersenneTwister chance(1);
  // Each round damages one byte of a fresh copy, picked from a fixed seed so that a failure
  // repeats. The bytes have room for two battles, so damage may lose some but must not add any.
  for (int round = 0; round < 200; ++round) {
    Bytes damaged = sound;
    chance.Pick(damaged) = static_cast<std::uint8_t>(chance.NextBits());
    EXPECT_LE(battlesIn({1, Gzip::Compress(damaged)}), 2u);
  }
}

TEST(CustomBattle, LeavesOutWhatIsNoEnemyAndCountsItsBossThreeTimes) {
  BootGame();
  const CustomBattleAsset custom{.bossBattle = true,
                                 .waveDefinitions = {{{"[NONE]"}}, {{"orvia", "nobody", "BAT"}}, {{"bat"}}}};
  const auto battle = custom.GenerateBattleDefinition(
      9, *Resources::Load<CreatureCollectionAsset>("Data/Creatures/Creatures"));
  EXPECT_EQ(battle.ToString(), ", bat, bat");
  // The first wave stays, though empty, and adds 0. The second wave's bat counts once and the last
  // wave's, as the boss, three times: 0 + 1 + 3 = 4 times a bat's health.
  EXPECT_EQ(CustomBattleAsset::CalcCombinedEnemyHP(battle), 4 * battle.Waves[1].Health());
}

}  // namespace
