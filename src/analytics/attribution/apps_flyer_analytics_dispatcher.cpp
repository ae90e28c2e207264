/*
 * Turns each event into one call on the attribution client, choosing the form by whether the event
 * is a PurchasedEvent.
 */
#include "analytics/attribution/apps_flyer_analytics_dispatcher.h"

#include "analytics/events/events.h"
#include "platform/services/analytics_clients.h"
#include "platform/services/store.h"

void Integrations::AppsFlyerSdk::AppsFlyerAnalyticsDispatcher::Dispatch(
    const AnalyticsEvent& analyticsEvent) {
  auto& client = AttributionClient::Get();
  if (const auto* purchase = analyticsEvent.As<Analytics::Events::PurchasedEvent>()) {
    // Revenue goes as text with two decimals in the product's own currency, so a price of 4.5 is
    // sent as "4.50".
    client.SendEvent("af_purchase", {{"af_currency", purchase->product->currencyCode},
                                     {"af_revenue", fmt::format("{:.2f}", purchase->product->price)},
                                     {"af_quantity", "1"}});
  } else {
    client.SendEvent(analyticsEvent.eventName,
                     AnalyticsEventExtensions::ToTextDictionary(analyticsEvent.parameters));
  }
}
