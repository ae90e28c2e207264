// The product-analytics back end: whole events, typed user properties, and revenue.
#pragma once

#include "analytics/analytics_service.h"

class ProductAnalyticsClient;

namespace Analytics::Events {
struct PurchasedEvent;
}

class AmplitudeAnalyticsDispatcher final : public Tracked, public IAnalyticsDispatcher {
 public:
  // The key is the setting "amplitudeApiKey" of data/analytics.json.
  AmplitudeAnalyticsDispatcher(ProductAnalyticsClient& client, const std::string& appVersion);

  void SetUserProperty(const std::string& id, const Json& property) override;
  void Record(const AnalyticsEvent& analyticsEvent) override;
  void Dispatch(const AnalyticsEvent& analyticsEvent) override;

 private:
  void LogRevenue(const Analytics::Events::PurchasedEvent& purchase);

  ProductAnalyticsClient& _client;
};
