// A bundle of currencies given as one reward.
#pragma once

#include <string>

#include <boost/describe/class.hpp>
#include <fmt/format.h>

struct RewardContents {
  int gold = 0;
  int redeals = 0;
  int lives = 0;

  std::string ToString() const { return fmt::format("g:{},r:{},l:{}", gold, redeals, lives); }
  bool operator==(const RewardContents&) const = default;
};
BOOST_DESCRIBE_STRUCT(RewardContents, (), (gold, redeals, lives))
