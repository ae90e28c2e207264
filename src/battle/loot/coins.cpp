/*
 * Splits an amount of gold into coins and gives the item name of each.
 */
#include "battle/loot/coins.h"

#include <fmt/format.h>

namespace Coins {

std::string ItemName(int denomination) { return fmt::format("item_gold_{}", denomination); }

std::vector<std::string> ItemsWorth(int gold) {
  std::vector<std::string> items;
  for (const int denomination : kDenominations) {
    // 87 becomes 50, 20, 10, 5 and 2. This relies on the denominations being in descending order.
    // Zero or less gives no coins.
    for (; gold >= denomination; gold -= denomination) items.push_back(ItemName(denomination));
  }
  return items;
}

}  // namespace Coins
