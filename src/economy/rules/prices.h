// What is left of a purchase's price once the taxman and the store have had their shares, and the small
// tables that say how large those shares are.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Services::Pricing {

// A currency's rate is a divisor (1.2 for a tax of 20%); a store's is the share that it keeps.
using RateTable = std::map<std::string, float, std::less<>>;
// What a currency without a rate pays, and what a store without one keeps.
inline constexpr float kUntaxed = 1;
inline constexpr float kUsualStoreFee = 0.3f;

// "EUR:1.2, USD:1". An unreadable number counts as 1; a malformed or repeated entry empties the table.
RateTable ParseRates(std::string_view text);
// The first table that has the key decides; with neither, the fallback.
float RateOf(std::string_view key, const RateTable& first, const RateTable& second, float fallback);
// In the price's own units, in single precision.
float NetRevenue(float price, float currencyRate, float storeRate);

}  // namespace Services::Pricing
