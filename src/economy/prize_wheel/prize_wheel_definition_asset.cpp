/*
 * Turns the asset's items into a definition in the same order, writing each category as its text,
 * and can give the result as JSON.
 */
#include "economy/prize_wheel/prize_wheel_definition_asset.h"

#include "platform/data/record.h"

namespace PrizeWheel::Data {

PrizeWheelDefinition PrizeWheelDefinitionAsset::Definition() const {
  PrizeWheelDefinition definition{.id = _id};
  for (const Item& item : _items) {
    definition.composition.push_back(
        {PrizeWheelDefinition::Reward::CategoryToString(item.category), item.amount, item.weight});
  }
  return definition;
}

std::string PrizeWheelDefinitionAsset::AsJson() const { return ToJson(Definition()).Text(); }

}  // namespace PrizeWheel::Data
