// A wheel that ships with the game.
#pragma once

#include <array>
#include <string>

#include "game/config/prize_wheel_definition.h"
#include "game/config/reward_categories.h"

namespace PrizeWheel::Data {

struct PrizeWheelDefinitionAsset {
  struct Item {
    RewardCategories category = RewardCategories::Coins;
    int amount = 10;
    int weight = 1;
  };

  std::string _id;
  std::array<Item, PrizeWheelDefinition::kSegments> _items;

  const std::string& Id() const { return _id; }
  PrizeWheelDefinition Definition() const;
  // As a remote override would be written.
  std::string AsJson() const;
};

}  // namespace PrizeWheel::Data
