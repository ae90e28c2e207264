// A prize wheel as data: its segments in order.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace PrizeWheel::Data {

struct PrizeWheelDefinition {
  struct Reward {
    std::string type;
    int amount = 0;
    int weight = 0;
  };

  std::string id;
  std::vector<Reward> composition;
};
BOOST_DESCRIBE_STRUCT(PrizeWheelDefinition::Reward, (), (type, amount, weight))
BOOST_DESCRIBE_STRUCT(PrizeWheelDefinition, (), (id, composition))

}  // namespace PrizeWheel::Data
