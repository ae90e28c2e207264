// What is left of a price once the taxman and the store have had their shares. For analytics only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/services/injection.h"
#include "core/services/service.h"
#include "economy/pricing/pricing_tiers_asset.h"
#include "economy/rules/prices.h"
#include "platform/scene/component.h"

class IReadOnlyKeyValueDataStore;
class IRemoteConfigService;

namespace Services::Pricing {

class IPricing {
 public:
  virtual ~IPricing() = default;

  virtual const PricingTiersAsset& DollarPricing() const = 0;
  // The currency code serves only to choose a tax rate; the price is already in dollars, and
  // nothing is converted.
  virtual float DeductTaxes(float dollarPrice, std::string_view currencyCode,
                            std::string_view store) const = 0;
};

class PricingService final : public Component, public IPricing {
 public:
  using Provides = Framework::ServiceProvider<PricingService, IPricing>;

  // The asset must be set before the first call, as the pointer is followed unchecked. The
  // reference is good only while the asset lives.
  const PricingTiersAsset& DollarPricing() const override { return *_dollarPricing; }
  float DeductTaxes(float dollarPrice, std::string_view currencyCode, std::string_view store) const override;

  std::shared_ptr<const PricingTiersAsset> _dollarPricing;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRemoteConfigChanged(const IReadOnlyKeyValueDataStore& remote);

  Ref<IRemoteConfigService> _remoteConfigService;
  INJECTED_SERVICES(_remoteConfigService)

  RateTable _taxDeductionsByCurrency;
  // Filled once, on waking, and not touched by remote changes.
  RateTable _taxDeductionsByStore;
  // Empty until the first remote config arrives, then replaced whole at each change, not merged.
  RateTable _taxDeductionsByCurrencyRemote;
  // Replaced only when the remote config carries store fees.
  RateTable _taxDeductionsByStoreRemote;
};

}  // namespace Services::Pricing
