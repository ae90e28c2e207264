/*
 * Finds price tiers by number with a linear search, and uses the same search at construction to
 * refuse duplicates.
 */
#include "economy/pricing/pricing_tiers_asset.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

PricingTiersAsset::PricingTiersAsset(std::string currency, std::vector<PricingTier> tiers)
    : currency(std::move(currency)), _tiers(std::move(tiers)) {
  for (const PricingTier& row : _tiers) {
    // The lookup returns the first match, so for tiers 1, 2, 2 the third row finds the second, at
    // another address.
    if (&(*this)[row.tier] != &row)
      throw std::invalid_argument(fmt::format("Price tier {} is listed twice.", row.tier));
  }
}

const PricingTier& PricingTiersAsset::operator[](int tier) const {
  const auto row = std::ranges::find(_tiers, tier, &PricingTier::tier);
  if (row == _tiers.end()) throw std::out_of_range(fmt::format("There is no price tier {}.", tier));
  return *row;
}

void PricingTiersAsset::AddTier() { _tiers.push_back({.tier = _tiers.empty() ? 1 : _tiers.back().tier + 1}); }
