/*
 * Loads a creature's base numbers from the game configuration and derives its current values from
 * them on demand. The constructor reads everything at level 1; later changes to currentLevel alter
 * what the getters return, while health is stored and has to be refreshed through firstUpdate.
 * Attack passes through two steps, growth by level and then the weakness multiplier, each rounded
 * up. Suit, rarity and affinity are kept as configured text or bits, and turned into indexes,
 * colours or translation keys when asked.
 */
#include "team/card_stats.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/extensions/text.h"
#include "developer/game_debugger.h"
#include "game/config/game_config.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "platform/random/random.h"
#include "team/rules/levels.h"

namespace Vantu {
namespace {

constexpr float kWeakenedAttack = 0.5f;
constexpr int kEnemyWeaknessTurns = 10;
constexpr int kEnemyAttackFactor = 4;

constexpr std::array<std::string_view, 4> kSuitWords{"diamonds", "clubs", "hearts", "spades"};
constexpr std::array<std::string_view, 4> kRarities{"common", "rare", "epic", "legendary"};
constexpr std::array<std::string_view, 5> kAffinities{"human", "mammal", "bird", "aquatic", "insect"};

// A word that is not in the list gives 0, so an unknown rarity is indistinguishable from "common"
// and an unknown affinity from "human".
int IndexOrFirst(const auto& words, std::string_view word) {
  const auto found = std::ranges::find(words, word);
  return found == words.end() ? 0 : static_cast<int>(found - words.begin());
}

CardStats::EnemyAttack ReadAttack(const CardStats& owner, const std::string& attack) {
  const GameConfig& config = Game::Config();
  const std::string path = "creatures." + owner.name + ".attacks." + attack;
  return {.stats = &owner,
          .name = attack,
          .level = config.getInt(path + ".level"),
          .turns = config.getInt(path + ".turns"),
          .animation = config.getString(path + ".animation", "attack"),
          .showHealthMeter = config.getBool(path + ".showHealthMeter")};
}

}  // namespace

// Members are initialised in the order the class declares them, name before shortName. That order
// matters: name copies creatureName before shortName moves from it.
CardStats::CardStats(std::string creatureName, IfUnknown ifUnknown)
    : name("creature_" + creatureName), shortName(std::move(creatureName)) {
  const GameConfig& config = Game::Config();
  if (ifUnknown == IfUnknown::Throw && !config.Data().creatures.Contains(shortName)) {
    throw std::invalid_argument("The balance file has no creature `" + shortName + "`");
  }

  attackBase = config.getCreatureInt(name, currentLevel, "attackBase");
  healthBase = config.getCreatureInt(name, currentLevel, "healthBase");
  // Needs attackBase to be read already, as its fallback is four times that: 10 gives 40.
  enemyAttackBase =
      config.getCreatureInt(name, currentLevel, "enemyAttackBase", attackBase * kEnemyAttackFactor);
  rarity = config.getString("cards.cardlist." + shortName);
  unlockLevel = config.getCreatureInt(name, currentLevel, "unlockLevel", 1);
  summonCost = config.getCreatureInt(name, currentLevel, "summonCost", 3);
  specialIcon = config.getCreatureString(name, currentLevel, "specialIcon", "attack");
  alignment = AlignmentFrom(config.getCreatureString(name, currentLevel, "alignment", "hearts"));
  affinity = config.getCreatureString(name, currentLevel, "affinity", "human");
  health = getHealthValue();

  for (const std::string& attack : config.getAllStrings("creatures." + name + ".attacks")) {
    enemyAttacks.push_back(ReadAttack(*this, attack));
  }
  // specialMoves is still empty at this point, so getMaxMagic returns the default cost of 4.
  if (GameDebugger::instance && GameDebugger::instance->instantPowers) magic = getMaxMagic();
}

int CardStats::exponentialLevelValue(int startValue, int levelIncrease) const {
  return Levels::ValueAt(startValue, currentLevel + levelIncrease);
}

// Rounds up twice: a base of 100 at level 3 grows to 121, and weakness turns that into 60.5, then
// 61.
int CardStats::getAttackValue() const {
  return Levels::Scaled(attackMultiplier, exponentialLevelValue(attackBase));
}

int CardStats::getEnemyAttackValue() const {
  return Levels::Scaled(attackMultiplier, exponentialLevelValue(enemyAttackBase));
}

void CardStats::increaseHealth(int amount) { health = std::min(health + amount, getHealthValue()); }

// The array starts at zero, so level 1 reads entry 0.
int CardStats::getXPToNextLevelValue() const {
  return Game::Config().getIntFromArray("cards.cardsRequired", currentLevel - 1);
}

int CardStats::getUpgradeCost() const {
  return Game::Config().getIntFromArray("cards.goldRequired_" + rarity, currentLevel - 1);
}

bool CardStats::canLevelUp() const { return Levels::CanLevelUp(LevelProgress(), getXPToNextLevelValue()); }

// Does not check canLevelUp, so the caller must: the experience is subtracted even when the level
// is already at its top. With 7 held and 5 needed, 2 remain. The requirement is read before
// currentLevel changes, and health is left as it was.
void CardStats::increaseLevel() {
  const Levels::Progress next = Levels::LevelledUp(LevelProgress(), getXPToNextLevelValue());
  currentLevel = next.level;
  xp = next.xp;
  evolutionLevel = 1;
}

// Assigns the multiplier instead of multiplying it, so a second weakening replaces the turn count
// without halving the attack again.
void CardStats::setWeaknessTurns(int turns) {
  attackMultiplier = kWeakenedAttack;
  weaknessTurns = turns;
}

void CardStats::setWeaknessStatus() { setWeaknessTurns(kEnemyWeaknessTurns); }

void CardStats::clearWeaknessStatus() {
  attackMultiplier = 1;
  weaknessTurns = 0;
}

// After setWeaknessStatus the tenth call brings the count from 1 to 0 and restores the full
// attack. A creature that is not weakened is left alone.
void CardStats::updateForOneTurn() {
  if (weaknessTurns > 0 && --weaknessTurns == 0) clearWeaknessStatus();
}

int CardStats::powerShardsMax() { return Framework::Features::Get("Instant Charge Specials") ? 1 : 4; }

void CardStats::ChargePower() {
  powerShardsCollected = 1;
  consumed = false;
}

// SpecialPower throws on an empty list, so a creature without specials uses the default cost of 4.
int CardStats::getMaxMagic() const {
  return specialMoves.empty() ? SpecialMove().magicCost : SpecialPower().magicCost;
}

void CardStats::increaseMagic(int amount) {
  magic = std::min(Math::SaturatingAdd(magic, amount), getMaxMagic());
}

// The result points into enemyAttacks, so it is valid only while this object lives and that list
// is unchanged. Levels are compared at each call, so an attack of level 3 joins the choice once
// currentLevel reaches 3.
const CardStats::EnemyAttack* CardStats::getRandomAttack() const {
  std::vector<const EnemyAttack*> known;
  for (const EnemyAttack& attack : enemyAttacks) {
    if (attack.canPerformAttack()) known.push_back(&attack);
  }
  return known.empty() ? nullptr : Random::Pick(known);
}

// The position of each word in kSuitWords is its bit number, so that array must keep the order of
// CardAlignment. Text naming diamonds and hearts gives 1 | 4 = 5; text naming no suit gives 0. The
// search is case-sensitive.
int CardStats::AlignmentFrom(std::string_view text) {
  int bits = 0;
  for (std::size_t suit = 0; suit < kSuitWords.size(); ++suit) {
    if (text.find(kSuitWords[suit]) != text.npos) bits |= 1 << suit;
  }
  return bits;
}

Suits CardStats::getSuit() const {
  switch (alignment) {
    case ALIGNMENT_CLUBS: return Suits::Clubs;
    case ALIGNMENT_HEARTS: return Suits::Hearts;
    case ALIGNMENT_SPADES: return Suits::Spades;
    default: return Suits::Diamonds;
  }
}

std::string CardStats::getAlignmentAsString() const {
  return Extensions::ToLower(getAlignmentAsCapitalisedString());
}

std::string CardStats::getAlignmentAsCapitalisedString() const {
  switch (alignment) {
    case ALIGNMENT_DIAMONDS: return "Diamonds";
    case ALIGNMENT_CLUBS: return "Clubs";
    case ALIGNMENT_HEARTS: return "Hearts";
    default: return "Spades";
  }
}

// Indexed by the numeric value of Suits, so the colours must stay in the order of that enum.
Color CardStats::getAlignmentAsColor() const {
  constexpr std::array kBySuit{Color::Hex(0xEEA04A), Color::Hex(0x97BB59), Color::Hex(0xF55067),
                               Color::Hex(0x896BD8)};
  return kBySuit[static_cast<std::size_t>(getSuit())];
}

int CardStats::getRarityAsInt() const { return IndexOrFirst(kRarities, rarity); }

int CardStats::getAffinityAsInt() const { return IndexOrFirst(kAffinities, affinity); }

// The configured word becomes part of an upper-case key: "rare" looks up "UI_CARD_RARE".
std::string CardStats::getTranslatedRarityString() const {
  return ScriptLocalization::Get(Extensions::ToUpper("UI_CARD_" + rarity));
}

std::string CardStats::getTranslatedAffinityString() const {
  return ScriptLocalization::Get(Extensions::ToUpper("AFFINITY_" + affinity));
}

}  // namespace Vantu
