/*
 * Translates between a prize's text and its category, and builds and checks wheels. Parse compares
 * against the output of CategoryToString, so the two directions cannot drift apart.
 */
#include "game/config/prize_wheel_definition.h"

#include <algorithm>

#include "core/extensions/text.h"
#include "game/config/reward_categories.h"

namespace PrizeWheel::Data {

RewardCategories PrizeWheelDefinition::Reward::Parse(std::string_view text) {
  for (const auto& category : kEnumerators<RewardCategories>) {
    if (CategoryToString(category.value) == text) return category.value;
  }
  return RewardCategories::None;
}

std::string PrizeWheelDefinition::Reward::CategoryToString(RewardCategories category) {
  // None is written as empty text, not as "none".
  return category == RewardCategories::None ? "" : Extensions::ToLower(EnumName(category));
}

// Nine equal prizes of ten coins, which passes Validate.
PrizeWheelDefinition PrizeWheelDefinition::Default() {
  return {"default", std::vector(kSegments, Reward::TenCoins())};
}

bool PrizeWheelDefinition::Validate(const PrizeWheelDefinition& definition) {
  const auto isSound = [](const Reward& reward) {
    return reward.GetCategory() != RewardCategories::None && reward.amount >= 1 && reward.weight >= 1;
  };
  // The segment count must match exactly; a single unsound reward rejects the whole wheel.
  return !Extensions::IsBlank(definition.id) && definition.composition.size() == kSegments &&
         std::ranges::all_of(definition.composition, isSound);
}

}  // namespace PrizeWheel::Data
