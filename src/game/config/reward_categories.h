// The kinds of prize on the wheel, as bits.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/enum_names.h"

namespace PrizeWheel {

enum class RewardCategories : unsigned {
  None = 0,
  Star = 1,
  Coins = 2,
  Powers = 4,
  Energy = 8,
  Redeals = 16
};
BOOST_DESCRIBE_ENUM(RewardCategories, None, Star, Coins, Powers, Energy, Redeals)

constexpr RewardCategories operator|(RewardCategories a, RewardCategories b) {
  return static_cast<RewardCategories>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

namespace RewardCategoryUtils {

// The single categories of the mask, lowest first.
inline std::vector<RewardCategories> Enumerate(RewardCategories mask) {
  std::vector<RewardCategories> categories;
  for (unsigned bit = 1; bit != 0; bit <<= 1) {
    if (static_cast<unsigned>(mask) & bit) categories.push_back(static_cast<RewardCategories>(bit));
  }
  return categories;
}

// Never true of a combination, or of None.
inline bool Contains(RewardCategories mask, RewardCategories value) {
  return std::ranges::count(Enumerate(mask), value) > 0;
}

}  // namespace RewardCategoryUtils
}  // namespace PrizeWheel
