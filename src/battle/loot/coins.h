// How an enemy's gold becomes things to pick up.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace Coins {

inline constexpr std::array kDenominations{100, 50, 20, 10, 5, 2, 1};

// "item_gold_20"
std::string ItemName(int denomination);
// As few coins as make that much, largest first.
std::vector<std::string> ItemsWorth(int gold);

}  // namespace Coins
