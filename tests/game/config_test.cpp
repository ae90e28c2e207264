/*
 * Checks three layers of the game's numbers: lookups by dotted path in loose JSON, typed records
 * read from JSON, and the catalogue of creatures. Most tests feed small inline JSON or hand-built
 * lists, so each expected value can be traced from the text beside it. The last test loads the
 * real catalogue and holds it against the game's configuration and translations, which must agree
 * by creature name.
 */
#include <gmock/gmock.h>

#include "core/extensions/text.h"
#include "game/config/game_config.h"
#include "game/config/game_config_fields.h"
#include "game/creatures/creature_collection_asset.h"
#include "game/run.h"
#include "platform/device/data_folder.h"
#include "platform/device/translations.h"
#include "platform/scene/resources.h"
#include "support/log_capture.h"

namespace {

using Vantu::GameConfig;
using Vantu::GenericConfig;

// A path that leads nowhere yields the caller's default of 8, while a value of the wrong kind
// yields 0: the text "x" read as a number is 0, not 8.
TEST(Config, OnlyAnAbsentPathGivesTheDefault) {
  GenericConfig config;
  config.loadFromString(R"({"a":{"down":-2.9,"text":"x","list":[5,7,9],"none":[]}})");

  // Empty steps between dots are skipped, and -2.9 is cut towards zero, giving -2.
  EXPECT_EQ(config.getInt(".a..down.", 8), -2);
  EXPECT_EQ(config.getInt("a.text", 8), 0);
  EXPECT_EQ(config.getInt("a.absent.deeper", 8), 8);
  // The step past the array is ignored, so the length is that of the list itself.
  EXPECT_EQ(config.getArrayLength("a.list.beyond"), 3);
  // An index past the end takes the last item: 7 in a list of three gives 9. An empty list gives
  // 0.
  EXPECT_EQ(config.getIntFromArray("a.list", 7), 9);
  EXPECT_EQ(config.getIntFromArray("a.none", 0), 0);
  // The keys come in file order; sorted, "list" would stand before "text".
  EXPECT_THAT(config.getAllStrings("a"), testing::ElementsAre("down", "text", "list", "none"));
}

TEST(Config, TheHighestLevelReachedOverrides) {
  GenericConfig config;
  // The level keys are out of order on purpose of the lookup, which goes by their number. The
  // unpadded "2" is passed over, so its 99 never shows, and "005" has no bite to override with.
  config.loadFromString(
      R"({"creatures":{"bat":{"bite":4,"levels":{"010":{"bite":9},"003":{"bite":6},"2":{"bite":99},"005":{}}}}})");
  // Level 2 keeps the base 4; level 9 has reached 003 and 005, and 003's 6 stands; level 12 has
  // reached 010 and gets 9.
  for (const auto [level, bite] : {std::pair(2, 4), {3, 6}, {9, 6}, {12, 9}}) {
    EXPECT_EQ(config.getCreatureInt("bat", level, "bite"), bite) << level;
  }
}

TEST(Config, KeysArePickedByWeight) {
  GenericConfig config;
  // Weights that add up to 0 leave nothing to pick, so the result is empty.
  config.loadFromString(R"({"nothing":{"a":0},"odds":{"never":0,"rare":1,"common":3}})");
  EXPECT_FALSE(config.getString_RandomChance("nothing"));

  std::map<std::string, int> picks;
  // "common" has 3 of 4 shares, so about 1500 of 2000 picks. The standard deviation is near 19,
  // which puts the margin of 80 at about four of them.
  for (int i = 0; i < 2000; ++i) ++picks[*config.getString_RandomChance("odds")];
  EXPECT_EQ(picks["never"], 0);
  EXPECT_NEAR(picks["common"], 1500, 80);
}

TEST(Config, OnlyANewerServerCopyIsUsed) {
  GenericConfig config;
  config.filename = "balance";
  config.loadFromFile();
  // The version is read before any server copy is written here, so the cases below follow the
  // game's own file when its number changes.
  const int version = config.getInt("version");

  // Fractions don't count as newer: with version 7, 7.9 is refused and 8 is used. The accepted
  // copy stands last, after the refusals have been seen.
  const std::pair<std::string, bool> copies[] = {
      {fmt::format(R"({{"version":{}.9,"fromServer":true}})", version), false},
      {R"({"fromServer":true})", false},
      {"garbage", false},
      {fmt::format(R"({{"version":{},"fromServer":true}})", version + 1), true},
  };
  for (const auto& [text, isUsed] : copies) {
    ASSERT_TRUE(Files::Write(DataFolder::Path() / "balance_server.json", text));
    config.loadFromFile();
    EXPECT_EQ(config.getBool("fromServer"), isUsed) << text;
  }
}

TEST(Balance, RecordsKeepTheirDefaultsAndCreaturesTheirLastAttack) {
  const Json file = *Json::Parse(R"({
    "luck": {"discard": {"overrides": [{"minBattle":5,"maxBattle":10,"best":1}, {"minBattle":8,"maxBattle":20,"best":2}]}},
    "creatures": {"creature_BAT ": {"healthBase":9, "attacks": {"nip":{"turns":2}, "bite":{"turns":4}}}}})");
  auto data = FromJson<GameConfigData>(file);
  // Creatures are parsed in a step of their own and then put into the record.
  data.creatures = GameConfig::ParseCreatures(file);

  EXPECT_EQ(data.secondsPerLife, 1800);
  // Both ranges hold battle 10, their ends included, and the first listed wins. Battle 11 is in
  // the second alone, and 21 in neither.
  EXPECT_EQ(data.luck.discard.FindOverrideForBattle(10)->best, 1);
  EXPECT_EQ(data.luck.discard.FindOverrideForBattle(11)->best, 2);
  EXPECT_FALSE(data.luck.discard.FindOverrideForBattle(21));
  // The key loses its prefix, case and stray space, so "Bat" finds it. The name asked for keeps
  // its prefix, so "creature_bat" finds nothing.
  EXPECT_EQ(data.GetCreature("Bat")->attack.attackType, "bite");
  EXPECT_FALSE(data.GetCreature("creature_bat"));
  EXPECT_FALSE(data.chests["Gold"]);
}

TEST(Catalogue, KeepsTheFirstOfTwoWithOneCode) {
  LogCapture log;
  const CreatureCollectionAsset creatures(
      {{.code = CreatureCodes::Dodo, .name = "Dodo"}, {.code = CreatureCodes::Dodo, .name = "Impostor"}});
  // Both lookups lead to the same definition, and the one by name ignores case.
  EXPECT_EQ(creatures.FindByCode(CreatureCodes::Dodo), creatures.FindByName("DODO"));
  EXPECT_FALSE(creatures.Contains("impostor"));
  EXPECT_EQ(
      log.Count("Duplicate creature definition in `Impostor`. Creature code `Dodo` already added for `Dodo`"),
      1);
}

TEST(Catalogue, RefusesACreatureWithoutACode) {
  // As a misspelt code is read.
  EXPECT_THROW(CreatureCollectionAsset({{.code = CreatureCodes::Dodo, .name = "Dodo"}, {.name = "Heron"}}),
               std::invalid_argument);
  // One added in data takes a number of its own.
  const CreatureCollectionAsset creatures({{.code = CreatureCodes{27}, .name = "Heron"}});
  EXPECT_EQ(creatures.FindByCode(CreatureCodes{27}), creatures.FindByName("heron"));
}

TEST(Catalogue, EveryCreatureHasItsNumbersPicturesAndWords) {
  const auto catalogue = Resources::Load<CreatureCollectionAsset>("Data/Creatures/Creatures");
  for (const auto& [code, codeName] : kEnumerators<CreatureCodes>) {
    // None stands for no creature, so it needs no definition.
    if (code != CreatureCodes::None) EXPECT_TRUE(catalogue->FindByCode(code)) << codeName;
  }

  const GameConfig& config = Vantu::Game::Config();
  for (const auto& definition : catalogue->CreatureDefinitions()) {
    const CreatureDefinition* creature = definition.get();
    SCOPED_TRACE(creature->name);
    const GameConfigData::Creature* numbers = config.Data().GetCreature(creature->name);
    // This must stop the test, since the numbers are dereferenced below.
    ASSERT_TRUE(numbers);

    EXPECT_EQ(numbers->alignment, Extensions::ToLower(EnumName(creature->suit)));
    EXPECT_NE(config.getString("cards.cardlist." + creature->name), "");
    EXPECT_TRUE(creature->cardSprite && creature->characterSprite);
    // For Dodo the keys are CREATURE_DODO_NAME, CREATURE_DODO_DESC and CREATURE_DODO_1_DESC.
    for (const char* ending : {"_NAME", "_DESC", "_1_DESC"}) {
      EXPECT_TRUE(Translations::Contains("CREATURE_" + Extensions::ToUpper(creature->name) + ending));
    }
  }
}

}  // namespace
