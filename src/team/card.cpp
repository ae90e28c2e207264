/*
 * Builds a card from the balance configuration and supplies its names and translated texts. The
 * constructor derives the suit from the alignment and reads every special listed under the
 * creature. The weakness methods change the stats first and then rewrite the avatar's label from
 * them.
 */
#include "team/card.h"

#include <bit>

#include "core/extensions/text.h"
#include "game/config/game_config.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"

namespace Vantu {
namespace {

CardStats::SpecialMove ReadSpecial(const std::string& specials, const std::string& special) {
  const GameConfig& config = Game::Config();
  const std::string path = specials + "." + special;
  return {.name = special,
          .multiplier = config.getInt(path + ".multiplier"),
          .goldCost = config.getInt(path + ".gold_cost", config.Data().defaultSpecialGoldCost),
          .unlockLevel = config.getInt(path + ".level"),
          .valueBase = config.getInt(path + ".value_base"),
          .damageBase = config.getInt(path + ".damageBase"),
          .healBase = config.getInt(path + ".healBase"),
          .modifiesCards = config.getBool(path + ".modifies_cards")};
}

std::string TranslateCapitals(const std::string& term) {
  return ScriptLocalization::Get(Extensions::ToUpper(term));
}

}  // namespace

// The class declares stats before name, so stats reads creatureName before it is moved from.
// Swapping the two members would hand stats an emptied string.
Card::Card(std::string creatureName, CardStats::IfUnknown ifUnknown)
    : stats(creatureName, ifUnknown), name(std::move(creatureName)) {
  const GameConfig& config = Game::Config();
  // Unlike an enemy, a card has no alignment by default. With several, the first is its suit.
  stats.alignment = CardStats::AlignmentFrom(config.getCreatureString(stats.name, 1, "alignment"));
  // The lowest set bit is the suit: alignment 4 (binary 100) gives 2, and 6 (binary 110) gives 1.
  // Zero has no set bit, so it is skipped and the suit stays 0.
  if (stats.alignment != 0) cardSuit = std::countr_zero(static_cast<unsigned>(stats.alignment));

  const std::string specials = "creatures." + stats.name + ".specials";
  for (const std::string& special : config.getAllStrings(specials)) {
    stats.specialMoves.push_back(ReadSpecial(specials, special));
  }
}

Card::~Card() { Destroy(cardImage); }

bool Card::HasName(std::string_view other) const { return Extensions::EqualsIgnoringCase(name, other); }

std::string Card::getCardTemplateName() const {
  return "card_" + name + "_" + std::to_string(stats.evolutionLevel);
}

std::string Card::getTranslatedName() const { return TranslateCapitals(getCreatureName() + "_NAME"); }

// For "bat" the term is CREATURE_BAT_1_DESC. The 1 is fixed and does not follow the evolution
// level.
std::string Card::getTranslatedDescription() const {
  return TranslateCapitals(getCreatureName() + "_1_DESC");
}

std::string Card::getTranslatedSpecialName() const {
  return stats.specialMoves.empty() ? "" : TranslateCapitals("SPECIAL_ATTACK_" + SpecialPower().name);
}

std::string Card::getTranslatedSpecialDescription() const {
  // Must come before SpecialPower, which throws for a card with no special.
  if (stats.specialMoves.empty()) return "";
  const CardStats::SpecialMove& special = SpecialPower();
  return ScriptLocalization::Get(
      "SPECIAL_ATTACK_" + special.name + "_DESCRIPTION",
      {{"DP", std::to_string(special.damageBase)}, {"HP", std::to_string(special.healBase)}});
}

// Changing the stats directly would leave the old number of turns on the label.
void Card::setWeaknessTurns(int turns) {
  stats.setWeaknessTurns(turns);
  ShowWeaknessTurns();
}

void Card::updateForOneTurn() {
  stats.updateForOneTurn();
  ShowWeaknessTurns();
}

}  // namespace Vantu
