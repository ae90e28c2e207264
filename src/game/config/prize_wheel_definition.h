// A prize wheel as data: its segments in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

namespace PrizeWheel {
// Declared with its underlying type so that it can be used by value here without its header. The
// type must match the one in the definition.
enum class RewardCategories : unsigned;
}

namespace PrizeWheel::Data {

struct PrizeWheelDefinition {
  // Default fills this many segments and Validate demands exactly as many.
  static constexpr int kSegments = 9;

  struct Reward {
    std::string type;
    int amount = 0;
    int weight = 0;

    static Reward TenCoins() { return {"coins", 10, 1}; }
    // By the exact lower-case name; None for anything else.
    static RewardCategories Parse(std::string_view text);
    static std::string CategoryToString(RewardCategories category);
    // Worked out from the text at each call, so it follows any change to type; unknown text gives
    // None.
    RewardCategories GetCategory() const { return Parse(type); }
  };

  std::string id;
  std::vector<Reward> composition;

  static PrizeWheelDefinition Default();
  static bool Validate(const PrizeWheelDefinition& definition);
};
BOOST_DESCRIBE_STRUCT(PrizeWheelDefinition::Reward, (), (type, amount, weight))
BOOST_DESCRIBE_STRUCT(PrizeWheelDefinition, (), (id, composition))

struct PrizeWheelDefinitionCollection {
  std::vector<PrizeWheelDefinition> definitions;
};
BOOST_DESCRIBE_STRUCT(PrizeWheelDefinitionCollection, (), (definitions))

}  // namespace PrizeWheel::Data
