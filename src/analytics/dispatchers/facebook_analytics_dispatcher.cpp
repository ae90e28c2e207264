/*
 * Queues every event and drains the queue into IFacebookService from two sides: after each
 * Dispatch, and when the service's initialised value notifies.
 */
#include "analytics/dispatchers/facebook_analytics_dispatcher.h"

#include "online/sign_in/facebook_service.h"

void FacebookAnalyticsDispatcher::OnEnable() {
  Framework::InjectServices(this);
  _facebookService->initialised.Subscribe(this, &FacebookAnalyticsDispatcher::SendPending, true);
}

void FacebookAnalyticsDispatcher::OnDisable() {
  if (_facebookService)
    _facebookService->initialised.Unsubscribe(this, &FacebookAnalyticsDispatcher::SendPending);
}

void FacebookAnalyticsDispatcher::Dispatch(const AnalyticsEvent& analyticsEvent) {
  _pending.push_back(analyticsEvent);
  SendPending();
}

void FacebookAnalyticsDispatcher::SendPending() {
  while (_facebookService->initialised.Value() && !_pending.empty()) {
    // The event is copied and popped before the call, so a nested SendPending cannot send it
    // twice. The queue itself holds plain AnalyticsEvent copies.
    const AnalyticsEvent next = _pending.front();
    _pending.pop_front();
    _facebookService->TrackEvent(next.eventName, AnalyticsEventExtensions::ToDictionary(next.parameters));
  }
}
