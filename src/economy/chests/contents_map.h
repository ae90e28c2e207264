// The form in which chests are shown and credited: amounts by currency, and 1 for each creature's name.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/ordered_map.h"

namespace Vantu {

using ContentsMap = OrderedMap<std::string, int>;

namespace Currency {
inline constexpr const char* kGold = "gold";
inline constexpr const char* kRedeals = "redeals";
inline constexpr const char* kEnergy = "energy";
inline constexpr const char* kDiamonds = "diamonds";  // Never credited.
}  // namespace Currency

inline bool IsCurrency(std::string_view key) {
  using namespace Currency;
  return key == kGold || key == kRedeals || key == kEnergy || key == kDiamonds;
}

}  // namespace Vantu
