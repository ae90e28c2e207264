#include "economy/pricing/pricing_service.h"

#include <charconv>

#include "core/extensions/text.h"
#include "core/logging/channel_logger.h"
#include "core/storage/key_value_data_store.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "online/remote_config/remote_config_service.h"

namespace Services::Pricing {
namespace {

using RateTable = PricingService::RateTable;

const Framework::ChannelLogger logger("Pricing");

constexpr float kUntaxed = 1;
constexpr float kUsualStoreFee = 0.3f;

float ParseRate(std::string_view text) {
  const std::string digits = Extensions::TrimStart(Extensions::Trim(text), "+");
  const char* const end = digits.data() + digits.size();
  float rate = 0;
  const auto parsed = std::from_chars(digits.data(), end, rate);
  if (parsed.ec == std::errc() && parsed.ptr == end) return rate;
  logger.Warn("Failed to parse tax percentage.");
  return kUntaxed;
}

float RateOf(std::string_view key, const RateTable& remote, const RateTable& local, float fallback) {
  for (const RateTable* table : {&remote, &local}) {
    if (const auto found = table->find(key); found != table->end()) return found->second;
  }
  return fallback;
}

}  // namespace

RateTable PricingService::ParseRates(std::string_view text) {
  RateTable rates;
  for (const std::string& entry : Extensions::Words(text, ',')) {
    const auto parts = Extensions::Words(entry, ':');
    if (parts.size() < 2) return {};
    if (!rates.emplace(Extensions::Trim(parts[0]), ParseRate(parts[1])).second) return {};
  }
  return rates;
}

void PricingService::OnWake() {
  Framework::InjectServices(this);
  const auto& tax = Vantu::Game::Config().Data().tax;
  _taxDeductionsByStore = ParseRates(tax.storesCsv);
  _taxDeductionsByCurrency = ParseRates(tax.regionsCsv);
}

void PricingService::OnEnable() {
  _remoteConfigService->Subscribe({this, &PricingService::OnRemoteConfigChanged});
}

void PricingService::OnDisable() {
  if (_remoteConfigService) _remoteConfigService->Unsubscribe({this, &PricingService::OnRemoteConfigChanged});
}

void PricingService::OnRemoteConfigChanged(const IReadOnlyKeyValueDataStore& remote) {
  _taxDeductionsByCurrencyRemote = ParseRates(remote.Get("regionTaxes", ""));
  if (std::string fees; remote.TryGet("platformTaxes", fees)) _taxDeductionsByStoreRemote = ParseRates(fees);
}

float PricingService::DeductTaxes(float dollarPrice, std::string_view currencyCode,
                                  std::string_view store) const {
  const float currencyRate =
      RateOf(currencyCode, _taxDeductionsByCurrencyRemote, _taxDeductionsByCurrency, kUntaxed);
  logger.Info("Currency tax rate set to `{}` for currency `{}`", currencyRate, currencyCode);
  const float storeRate = RateOf(store, _taxDeductionsByStoreRemote, _taxDeductionsByStore, kUsualStoreFee);
  logger.Info("Store tax rate set to `{}` for store `{}`", storeRate, store);
  return dollarPrice * (1 / currencyRate) * (1 - storeRate);
}

}  // namespace Services::Pricing
