/*
 * Sends events, user properties and purchase revenue to the product analytics client, which the
 * constructor configures from a content file. Record handles revenue and user properties, and
 * Dispatch the event itself, so a muted purchase still counts as revenue.
 */
#include "analytics/dispatchers/amplitude_analytics_dispatcher.h"

#include "analytics/dispatchers/user_properties.h"
#include "analytics/events/events.h"
#include "analytics/purchase_receipt_parser.h"
#include "core/services/service.h"
#include "game/device/device_service.h"
#include "platform/device/content_folder.h"
#include "platform/services/analytics_clients.h"
#include "platform/services/store.h"

namespace {

// False when this platform's store did not write the receipt. Only one of the stores signs them apart.
bool ReadReceipt(const std::string& receipt, std::optional<std::string>& signature) {
  using enum Services::Devices::Platforms;
  const auto platform = Framework::Service::Get<Services::Devices::IDevice>()->Platform();
  if (platform == iOS) {
    // Parsing is only a test here: the result is dropped, and the signature stays unset.
    PurchaseReceiptParser::AppleReceipt read;
    return TryParseReceipt(receipt, read);
  }
  PurchaseReceiptParser::GooglePlayReceipt read;
  std::string json;
  // The platform is compared first, so on any other platform nothing is parsed and no signature is
  // created.
  return platform == Android && TryParseReceipt(receipt, read, signature.emplace(), json);
}

}  // namespace

AmplitudeAnalyticsDispatcher::AmplitudeAnalyticsDispatcher(ProductAnalyticsClient& client,
                                                           const std::string& appVersion)
    : _client(client) {
  const Json settings = ContentFolder::ReadJson("data/analytics.json").value_or(Json());
  _client.SetLogging(true);
  _client.SetSessionEvents(true);
  _client.SetUserProperty("Version", appVersion);
  _client.Initialise(settings["amplitudeApiKey"].AsString());
}

void AmplitudeAnalyticsDispatcher::SetUserProperty(const std::string& id, const Json& property) {
  // A null property is sent as the text "null", not as a JSON null.
  _client.SetUserProperty(id, property.IsNull() ? Json("null") : property);
}

void AmplitudeAnalyticsDispatcher::Record(const AnalyticsEvent& analyticsEvent) {
  if (const auto* purchase = analyticsEvent.As<Analytics::Events::PurchasedEvent>()) LogRevenue(*purchase);
  RefreshUserProperties(*this, analyticsEvent);
}

void AmplitudeAnalyticsDispatcher::Dispatch(const AnalyticsEvent& analyticsEvent) {
  _client.LogEvent(analyticsEvent.eventName,
                   AnalyticsEventExtensions::ToDictionary(analyticsEvent.parameters));
}

void AmplitudeAnalyticsDispatcher::LogRevenue(const Analytics::Events::PurchasedEvent& purchase) {
  // The price is the event's net dollar amount, not the product's price in its own currency.
  RevenueRecord revenue{.productId = purchase.product->definition.id,
                        .price = purchase.dollarNetPrice,
                        .receipt = purchase.product->receipt,
                        .type = "income"};
  // ReadReceipt also fills in the signature of this record. When it fails no revenue is logged,
  // though the event itself can still be dispatched.
  if (ReadReceipt(revenue.receipt, revenue.receiptSignature)) _client.LogRevenue(revenue);
}
