// The social network's analytics. Events wait, in order, until its client has started.
#pragma once

#include <deque>

#include "analytics/analytics_service.h"
#include "core/services/injection.h"

class IFacebookService;

class FacebookAnalyticsDispatcher final : public Component, public IAnalyticsDispatcher {
 public:
  void Dispatch(const AnalyticsEvent& analyticsEvent) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SendPending();

  Ref<IFacebookService> _facebookService;
  INJECTED_SERVICES(_facebookService)
  std::deque<AnalyticsEvent> _pending;
};
