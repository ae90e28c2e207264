// The attribution back end: every event with its parameters as text, and a purchase in its own terms.
#pragma once

#include "analytics/analytics_service.h"

namespace Integrations::AppsFlyerSdk {

class AppsFlyerAnalyticsDispatcher final : public Tracked, public IAnalyticsDispatcher {
 public:
  void Dispatch(const AnalyticsEvent& analyticsEvent) override;
};

}  // namespace Integrations::AppsFlyerSdk
