/*
 * Draws a chest's contents from its record in the balance data, the player's progress and the gold
 * they hold. The generateChestContents overloads narrow down to the one that takes a record and a
 * gold amount, which does the drawing; the GenerateChestContents pair repackages its result as a
 * ChestContents, and ToDictionary turns that back into a map. Creatures come from pools by rarity,
 * limited to those the player has met.
 */
#include "economy/chests/chest_generator.h"

#include <cmath>

#include "core/extensions/text.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "platform/math/scalars.h"
#include "platform/random/random.h"
#include "player/player.h"

namespace Vantu::ScriptHelpers {

namespace {

using ChestInfo = GameConfigData::ChestInfo;
using Names = std::vector<std::string>;

// Below this battle index a chest holds currency alone.
constexpr int kFirstBattleWithCreatures = 3;

// Random::Range leaves out its upper end for whole numbers, hence the extra one: 2 and 4 can give
// 2, 3 or 4.
int DrawInclusive(int low, int high) { return Random::Range(low, high + 1); }

// Rounds down for positive amounts: a share of 0.25 between 10 and 20 is 12.5 and gives 12. The
// top value needs a share of 1.
int ShareOfRange(int low, int high, float share) {
  return Math::TruncateToInt(Math::LerpUnclamped(static_cast<float>(low), static_cast<float>(high), share));
}

// One is kept in reserve, so that a fully charged team still finds somebody.
Names UnchargedCommons(const Names& everyone) {
  Names commons = buildPrizeForCardRarity(everyone, "common");
  if (commons.empty()) return commons;

  // Picked before the charged ones are erased, since afterwards there may be nobody left to pick.
  const std::string spare = Random::Pick(commons);
  std::erase_if(commons, [](const std::string& name) { return Game::Player().IsCardCharged(name); });
  if (commons.empty()) commons.push_back(spare);
  return commons;
}

Names DrawCreatures(const ChestInfo& config) {
  // Rolls run from 0 to 99: 0 to 59 is common, 60 to 84 rare, 85 to 96 epic and 97 to 99
  // legendary, or 60, 25, 12 and 3 in a hundred.
  constexpr int kRareFrom = 60, kEpicFrom = 85, kLegendaryFrom = 97;

  const Names everyone = Game::Config().getAllStrings("cards.cardlist");
  Names commons = UnchargedCommons(everyone);
  Names rares = buildPrizeForCardRarity(everyone, "rare");
  Names epics = buildPrizeForCardRarity(everyone, "epic");
  Names legendaries = buildPrizeForCardRarity(everyone, "legendary");

  Names drawn;
  const int wanted = DrawInclusive(config.cards_min, config.cards_max);
  // Stops once commons and rares have both run out, even if epics or legendaries remain, so a
  // chest can hold fewer creatures than wanted.
  while (std::ssize(drawn) < wanted && !(commons.empty() && rares.empty())) {
    const int roll = Random::Range(0, 100);
    Names& pool = roll < kRareFrom        ? commons
                  : roll < kEpicFrom      ? rares
                  : roll < kLegendaryFrom ? epics
                                          : legendaries;
    // An empty pool costs only another roll. The loop still ends, because commons or rares have
    // somebody left and their rolls keep coming up.
    if (pool.empty()) continue;
    drawn.push_back(Random::Pick(pool));
    // Taken out of its pool, so that a chest does not hold the same creature twice.
    std::erase(pool, drawn.back());
  }
  return drawn;
}

int DrawGold(const ChestInfo& config, int startingGold) {
  const float generous = std::sin(Random::Value() * Math::kPi / 2);
  const float mean = std::pow(Random::Value(), 5.f);
  const float wealth =
      Math::InverseLerp(static_cast<float>(config.gold_lower), static_cast<float>(config.gold_upper),
                        static_cast<float>(startingGold));
  return ShareOfRange(config.gold_min, config.gold_max, Math::Lerp(generous, mean, wealth));
}

// Leaves out zero amounts, so that the reveal has no card for nothing.
void AddIfAny(ContentsMap& contents, const char* currency, int amount) {
  if (amount > 0) contents.Set(currency, amount);
}

}  // namespace

ContentsMap generateChestContents(std::string_view chestType) {
  const GameConfigData::Chests& chests = Game::Config().Data().chests;
  const ChestInfo* config = chests[chestType];
  return generateChestContents(config ? *config : chests.basic);
}

ContentsMap generateChestContents(const ChestInfo& config) {
  return generateChestContents(config, Game::Player().getGold());
}

ContentsMap generateChestContents(const ChestInfo& config, int startingGold) {
  ContentsMap contents;
  if (Game::Player().BattleIndex() >= kFirstBattleWithCreatures) {
    for (const std::string& creature : DrawCreatures(config)) contents.Set(creature, 1);
  }
  AddIfAny(contents, Currency::kGold, DrawGold(config, startingGold));
  AddIfAny(contents, Currency::kRedeals, DrawInclusive(config.redeals_min, config.redeals_max));
  AddIfAny(contents, Currency::kEnergy, DrawInclusive(config.energy_min, config.energy_max));
  return contents;
}

ChestContents GenerateChestContents(const ChestInfo& config) {
  return GenerateChestContents(config, Game::Player().getGold());
}

ChestContents GenerateChestContents(const ChestInfo& config, int startingGold) {
  const ContentsMap drawn = generateChestContents(config, startingGold);
  ChestContents contents{.gold = drawn.ValueOr(Currency::kGold, 0),
                         .redeals = drawn.ValueOr(Currency::kRedeals, 0),
                         .energy = drawn.ValueOr(Currency::kEnergy, 0)};
  for (const std::string& key : drawn.Keys()) {
    // Whatever is not a currency counts as a creature's name.
    if (!IsCurrency(key)) contents.creatures.insert(key);
  }
  return contents;
}

ContentsMap ToDictionary(const ChestContents& contents) {
  ContentsMap map;
  AddIfAny(map, Currency::kGold, contents.gold);
  AddIfAny(map, Currency::kRedeals, contents.redeals);
  AddIfAny(map, Currency::kEnergy, contents.energy);
  for (const std::string& creature : contents.creatures) map.Set(creature, 1);
  return map;
}

Names buildPrizeForCardRarity(const Names& potentialGachas, std::string_view rarity) {
  const Player& player = Game::Player();
  Names pool;
  for (const std::string& name : potentialGachas) {
    const bool met = player.hasUnlockedCard(name) || player.getCreatureBossBattleScore(name) >= 1;
    // Having met a creature is not enough: the player must also have a card under its name.
    if (met && player.getCardWithName(name) && RarityOf(name) == rarity) pool.push_back(name);
  }
  return pool;
}

// The cube pulls the share down: a random 0.5 becomes 0.125, which between 100 and 200 gives 112.
int GenerateGoldContent(int min, int max) { return ShareOfRange(min, max, std::pow(Random::Value(), 3.f)); }

// An empty map gives no value, which the chest inspector takes as the end of the chest.
std::optional<std::string> getRandomKeyFromDictionary(const ContentsMap& dict) {
  if (dict.empty()) return std::nullopt;
  const Names keys = dict.Keys();
  return Random::Pick(keys);
}

std::string RarityOf(std::string_view creature) {
  return Game::Config().getString("cards.cardlist." + Extensions::ToLower(creature));
}

int ChestSetting(std::string_view chestType, std::string_view field) {
  return Game::Config().getInt(fmt::format("chests.{}.{}", chestType, field));
}

}  // namespace Vantu::ScriptHelpers
