// The platform's own analytics, which takes only small events: of a larger one it gets the last parameters.
#pragma once

#include "analytics/analytics_service.h"

class PlatformAnalyticsDispatcher final : public Tracked, public IAnalyticsDispatcher {
 public:
  void Dispatch(const AnalyticsEvent& analyticsEvent) override;

  // Throws std::invalid_argument for an event that breaks the platform's other limits.
  static void ValidateEvent(const AnalyticsEvent& analyticsEvent, const Json::Object& parameters);
};
