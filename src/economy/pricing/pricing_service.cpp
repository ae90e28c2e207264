/*
 * Works out the net revenue of a sale from two rates, one for the currency and one for the store.
 * Each has a table parsed from the game's configuration on waking and another from remote config,
 * replaced as changes arrive while the service is enabled. DeductTaxes hands both tables to RateOf
 * with a fallback rate, logs the results and passes them to NetRevenue.
 */
#include "economy/pricing/pricing_service.h"

#include "core/logging/channel_logger.h"
#include "core/storage/key_value_data_store.h"
#include "economy/rules/prices.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "online/remote_config/remote_config_service.h"

namespace Services::Pricing {
namespace {

const Framework::ChannelLogger logger("Pricing");

}  // namespace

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
  // The two keys differ when absent: the currency table is parsed anew from an empty text, while
  // the store table keeps its last remote rates.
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
  return NetRevenue(dollarPrice, currencyRate, storeRate);
}

}  // namespace Services::Pricing
