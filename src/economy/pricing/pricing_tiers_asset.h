// The reference price of each of the store's price tiers.
#pragma once

#include <string>
#include <vector>

struct PricingTier {
  int tier = 0;
  double price = 0;
};

class PricingTiersAsset {
 public:
  // Throws std::invalid_argument when two rows have the same number.
  PricingTiersAsset(std::string currency, std::vector<PricingTier> tiers);

  // Throws std::out_of_range for a tier that is not in the table.
  const PricingTier& operator[](int tier) const;
  // A free one, numbered after the last.
  void AddTier();

  std::string currency;

 private:
  std::vector<PricingTier> _tiers;
};
