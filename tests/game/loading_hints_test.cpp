// The loading screen's hint cards agree with the battles and creatures they speak of.

#include <gmock/gmock.h>

#include "battle/sequence/quest.h"
#include "battle/sequence/quest_system.h"
#include "core/extensions/text.h"
#include "game/creatures/creature_definition.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "platform/device/content_folder.h"
#include "support/booted_game.h"
#include "team/card.h"

namespace {

using namespace Vantu;

// Plural and lower case, as the card's own alignment is compared with them whole.
constexpr std::array kSuitWords{"diamonds", "clubs", "hearts", "spades"};

// A file that can't be read is replaced by an empty Json before the group is looked up.
Json HintsOfGroup(std::string_view group) {
  return ContentFolder::ReadJson("data/hints.json").value_or(Json())[group];
}

// The match is exact, case included, so a picture counts as a creature's only under the name in
// its definition.
bool IsCreature(const std::string& name) {
  return std::ranges::any_of(Game::CreatureDefinitions(),
                             [&](const auto& creature) { return creature->name == name; });
}

TEST(LoadingHints, ThatShowACreatureNameOnlyItsOwnSuit) {
  BootGame();
  for (const std::string_view group : {"enterBattle", "exitBattle", "special"}) {
    const Json hints = HintsOfGroup(group);
    for (const Json& hint : hints.Items()) {
      const std::string creature = hint["picture"].AsString();
      // Other pictures have no suit to contradict.
      if (!IsCreature(creature)) continue;
      const std::string body = Extensions::ToLower(
          ScriptLocalization::Get("HINT_" + Extensions::ToUpper(hint["name"].AsString()) + "_BODY"));
      const std::string own = Card(creature).stats.getAlignmentAsString();
      for (const std::string_view suit : kSuitWords) {
        // Dropping the last letter searches for "heart", which finds both "heart" and "hearts" in
        // the lower-cased body.
        if (suit != own) EXPECT_EQ(body.find(suit.substr(0, suit.size() - 1)), body.npos) << body;
      }
    }
  }
}

// A lesson's card comes after the battle whose tutorial teaches it, so that the two never follow each other.
// The first battle is entered from the title, with no card.
TEST(LoadingHints, ComeOnlyAfterTheBattleThatTeachesThem) {
  BootGame();
  // Battles are counted from 0, as in the loop over the quests below.
  const std::map<std::string, int> taughtIn{
      {"Sets", 1}, {"Suits", 1}, {"Discard", 2}, {"Redeal", 3}, {"Multiplier", 4}};

  const Json hints = HintsOfGroup("enterBattle");
  for (const Json& hint : hints.Items()) {
    const auto lesson = taughtIn.find(hint["name"].AsString());
    // Strictly greater: Redeal is taught in battle 3, so its card may come from battle 4 on.
    if (lesson != taughtIn.end()) EXPECT_GT(hint["fromBattle"].AsInt(), lesson->second) << lesson->first;
  }
  int index = 0;
  for (const Ref<Quest>& battle : Game::QuestSystem().EnumerateQuests()) {
    // A battle can also force a card by name; without the prefix, "Hint_Redeal" matches the lesson
    // "Redeal".
    const auto lesson = taughtIn.find(Extensions::TrimStart(battle->forcedEnterHint, "Hint_"));
    if (lesson != taughtIn.end()) EXPECT_GT(index, lesson->second) << lesson->first;
    ++index;
  }
}

}  // namespace
