// The dispatcher of an advertising network that takes no events. No build adds it.
#pragma once

#include "analytics/analytics_service.h"

class AppLovinAnalyticsDispatcher final : public Tracked, public IAnalyticsDispatcher {
 public:
  void Dispatch(const AnalyticsEvent&) override {}
};
