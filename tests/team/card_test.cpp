/*
 * Checks a creature's growth, suit, attacks and specials against a small balance written here,
 * then the real roster against the content it needs. Card and CardStats look their figures up by
 * creature name in the shared GameConfig, so the tests that build them call UseBalance first. The
 * roster test boots the game instead and follows each creature to its special's routine, words and
 * sprites. Team slots need neither, since they hold only names.
 */
#include "team/card.h"

#include <set>

#include <gmock/gmock.h>

#include "game/config/game_config.h"
#include "game/creatures/creature_definition.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "platform/render/sprite.h"
#include "support/booted_game.h"
#include "team/specials/action_controller.h"
#include "team/team_slots.h"

using namespace Vantu;
using testing::ElementsAre;

namespace {

// The configuration is shared by the whole process, so a test loads its own balance rather than
// rely on what an earlier one left.
void UseBalance(std::string_view json) {
  Game::Config();
  GameConfig::instance->loadFromString(json);
  GameConfig::instance->CacheConfigData();
}

// Tests name these creatures without the "creature_" prefix. The plain one leaves everything to
// defaults, and the torn one has an alignment that is no single suit.
constexpr const char* kBalance = R"({
  "defaultSpecialGoldCost": 500,
  "cards": {"cardlist": {"newt": "rare"}, "cardsRequired": [2, 4], "goldRequired_rare": [100, 250]},
  "creatures": {
    "creature_newt": {
      "attackBase": 25, "healthBase": 100, "alignment": "spades",
      "attacks": {"late": {"level": 3}, "early": {"level": 1, "turns": 2}},
      "specials": {"wildfire": {"damageBase": 16}, "termight": {"gold_cost": 9}}
    },
    "creature_plain": {},
    "creature_torn": {"alignment": "hearts and clubs"}
  }
})";

TEST(CardStats, GrowByATenthALevelInSinglePrecision) {
  UseBalance(kBalance);
  CardStats newt("newt");
  std::vector<int> healths;
  for (newt.currentLevel = 1; newt.currentLevel <= 10; ++newt.currentLevel)
    healths.push_back(newt.getHealthValue());
  // Growth compounds unrounded and only the result is rounded up. Level 4 is 133.1, so 134, and
  // level 5 is 146.41, so 147; growing the rounded 134 would give 148.
  EXPECT_THAT(healths, ElementsAre(100, 110, 121, 134, 147, 162, 178, 195, 215, 236));
}

TEST(CardStats, WeaknessHalvesTheAttackUntilItsLastTurnEnds) {
  UseBalance(kBalance);
  CardStats newt("newt");
  newt.setWeaknessTurns(2);
  newt.updateForOneTurn();
  // One of the two weak turns is left, so 25 halves to 12.5, which rounds up to 13.
  EXPECT_EQ(newt.getAttackValue(), 13);
  EXPECT_EQ(newt.getEnemyAttackValue(), 50);
  newt.updateForOneTurn();
  EXPECT_EQ(newt.getAttackValue(), 25);
}

TEST(CardStats, LevelUpSpendsExperienceAndStopsAtTheTop) {
  UseBalance(kBalance);
  CardStats newt("newt");
  newt.addXP(100);
  EXPECT_EQ(newt.getUpgradeCost(), 100);
  while (newt.canLevelUp()) newt.increaseLevel();
  EXPECT_EQ(newt.currentLevel, 10);
  // The first step costs 2 and the other eight cost 4 each, as the last entry of cardsRequired
  // serves all later levels. That leaves 66.
  EXPECT_EQ(newt.xp, 100 - 2 - 8 * 4);
}

TEST(CardStats, AnEnemyOnlyPicksAttacksOfItsLevel) {
  UseBalance(kBalance);
  const CardStats newt("newt");
  // The choice is random, so one draw could miss a wrongly admitted "late" by luck; twenty hardly
  // can.
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(newt.getRandomAttack()->name, "early");
  EXPECT_EQ(CardStats("plain").getRandomAttack(), nullptr);
}

TEST(Card, TakesItsSuitAndSpecialsFromTheBalance) {
  UseBalance(kBalance);
  const Card newt("newt");
  EXPECT_EQ(newt.Suit(), Suits::Spades);
  // The order of the JSON decides which special is the card's power. Sorted by name, "termight"
  // would come first.
  EXPECT_EQ(newt.SpecialPower().name, "wildfire");
  EXPECT_EQ(newt.SpecialPower().goldCost, 500);
  EXPECT_EQ(newt.stats.getSpecialMoveAtIndex(1).goldCost, 9);

  EXPECT_EQ(Card("plain").Suit(), Suits::Diamonds);
  EXPECT_EQ(CardStats("plain").getSuit(), Suits::Hearts);
  EXPECT_EQ(Card("torn").Suit(), Suits::Clubs);
  EXPECT_EQ(Card("torn").stats.getAlignmentAsCapitalisedString(), "Spades");
}

TEST(Card, AnUnknownCreatureIsAnErrorUnlessItComesFromASave) {
  UseBalance(kBalance);
  EXPECT_THROW(Card("gone"), std::invalid_argument);
  const Card restored("gone", CardStats::IfUnknown::UseDefaults);
  EXPECT_EQ(restored.stats.summonCost, 3);
  EXPECT_EQ(restored.getTranslatedSpecialName(), "");
}

TEST(TeamSlots, OnlyEmptyAndNoneAreFree) {
  TeamSlots team;
  team.SetCharacter(Suits::Diamonds, "None");
  team.SetCharacter(Suits::Clubs, "none");
  team.SetCharacter(Suits::Spades, "Dodo");

  int index = 0;
  EXPECT_TRUE(team.FindNextFreeSlotIndex(0, index));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(team.FindNextFreeSlotIndex(3, index));
  // A failed search overwrites the index with -1 instead of leaving the 1 found before.
  EXPECT_EQ(index, -1);
  EXPECT_TRUE(team.ContainsCharacter("dodo"));
  EXPECT_FALSE(team.ContainsCharacter(""));
  EXPECT_THROW(team[Suits::None], std::out_of_range);
}

TEST(Roster, EveryCreatureHasAWorkingSpecialWithItsWordsAndPictures) {
  BootGame();
  std::set<std::string> specials;
  for (const auto& creature : Game::CreatureDefinitions()) {
    SCOPED_TRACE(creature->name);
    const Card card(creature->name);
    // Creatures may share a special; insert then hands back the name already in the set, so the
    // reference is good either way.
    const std::string& special = *specials.insert(card.SpecialPower().name).first;
    EXPECT_TRUE(ActionController::HasRoutineNamed("special_attack_" + special + "_charge"));
    EXPECT_NE(card.getTranslatedSpecialName(), "");
    EXPECT_NE(ScriptLocalization::Get("SPECIAL_ATTACK_" + special), "");
    EXPECT_THAT(card.getTranslatedSpecialDescription(), testing::MatchesRegex("[^[]+"));
    EXPECT_THAT(card.getTranslatedSpecialDescription(), testing::Not(testing::HasSubstr(" 0")));
    EXPECT_NE(card.stats.getTranslatedAffinityString(), "");
    EXPECT_NE(card.stats.getTranslatedRarityString(), "");
    EXPECT_TRUE(Sprite::Find("icon_power_" + card.stats.specialIcon));
    EXPECT_TRUE(Sprite::Find("ui_affinity_" + card.stats.affinity));
    EXPECT_TRUE(Template::Find(card.getCardTemplateName()));
  }
  EXPECT_EQ(specials.size(), 15u);
}

}  // namespace
