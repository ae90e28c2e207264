/*
 * Reads rate lists from text, looks a key up in two tables in turn, and takes the shares off a
 * price. ParseRates hands each entry's number to ParseRate, which logs a bad one and carries on,
 * whereas a fault in the entry itself discards the whole list.
 */
#include "economy/rules/prices.h"

#include <charconv>

#include "core/extensions/text.h"
#include "core/logging/channel_logger.h"

namespace Services::Pricing {
namespace {

const Framework::ChannelLogger logger("Pricing");

float ParseRate(std::string_view text) {
  // from_chars accepts neither leading spaces nor a plus sign, so both are taken off first.
  const std::string digits = Extensions::TrimStart(Extensions::Trim(text), "+");
  const char* const end = digits.data() + digits.size();
  float rate = 0;
  const auto parsed = std::from_chars(digits.data(), end, rate);
  // The end is checked too, as from_chars would read 1.2 out of "1.2x" and report success.
  if (parsed.ec == std::errc() && parsed.ptr == end) return rate;
  logger.Warn("Failed to parse tax percentage.");
  return kUntaxed;
}

}  // namespace

RateTable ParseRates(std::string_view text) {
  RateTable rates;
  for (const std::string& entry : Extensions::Words(text, ',')) {
    const auto parts = Extensions::Words(entry, ':');
    if (parts.size() < 2) return {};
    if (!rates.emplace(Extensions::Trim(parts[0]), ParseRate(parts[1])).second) return {};
  }
  return rates;
}

float RateOf(std::string_view key, const RateTable& first, const RateTable& second, float fallback) {
  for (const RateTable* table : {&first, &second}) {
    if (const auto found = table->find(key); found != table->end()) return found->second;
  }
  return fallback;
}

float NetRevenue(float price, float currencyRate, float storeRate) {
  // A price of 12 at a currency rate of 1.2 and a store rate of 0.3 leaves 10, then 7. The
  // currency rate must not be 0.
  return price * (1 / currencyRate) * (1 - storeRate);
}

}  // namespace Services::Pricing
