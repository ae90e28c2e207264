/*
 * Answers look-ups in the loaded balance records. Each returns a pointer into the records
 * themselves, so it must not outlive them or be kept while they are read again.
 */
#include "game/config/game_config_data.h"

#include <algorithm>

#include "core/extensions/text.h"

namespace {

template <class T>
const T* FirstWhere(const std::vector<T>& items, auto test) {
  const auto found = std::ranges::find_if(items, test);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

const GameConfigData::Creature* GameConfigData::GetCreature(std::string_view name) const {
  // Keys are stored in lower case, so the name is lowered to match.
  return creatures.Find(Extensions::ToLower(name));
}

const GameConfigData::ChestInfo* GameConfigData::Chests::operator[](std::string_view name) const {
  // Built anew for each call, with pointers to this object's own fields. The names are
  // case-sensitive.
  const OrderedMap<std::string_view, const ChestInfo*> kinds{
      {"basic", &basic}, {"bronze", &bronze},       {"silver", &silver},
      {"gold", &gold},   {"wonderful", &wonderful}, {"rewardedAdGift", &rewardedAdGift},
  };
  return kinds.ValueOr(name, nullptr);
}

auto GameConfigData::Ads::FindInterstitial(const std::function<bool(const Ad&)>& accepts) const -> const Ad* {
  // The order of the list decides between several that are accepted.
  return FirstWhere(interstitials, accepts);
}
