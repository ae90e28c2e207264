// The loading screen's hint cards agree with the battles and creatures they speak of.

#include <gmock/gmock.h>

#include "core/extensions/text.h"
#include "game/creatures/creature_definition.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "platform/device/content_folder.h"
#include "support/booted_game.h"
#include "team/card.h"

namespace {

using namespace Vantu;

constexpr std::array kSuitWords{"diamonds", "clubs", "hearts", "spades"};

Json HintsOfGroup(std::string_view group) {
  return ContentFolder::ReadJson("data/hints.json").value_or(Json())[group];
}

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
      if (!IsCreature(creature)) continue;
      const std::string body = Extensions::ToLower(
          ScriptLocalization::Get("HINT_" + Extensions::ToUpper(hint["name"].AsString()) + "_BODY"));
      const std::string own = Card(creature).stats.getAlignmentAsString();
      for (const std::string_view suit : kSuitWords) {
        if (suit != own) EXPECT_EQ(body.find(suit.substr(0, suit.size() - 1)), body.npos) << body;
      }
    }
  }
}

}  // namespace
