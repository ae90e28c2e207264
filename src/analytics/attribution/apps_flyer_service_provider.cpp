/*
 * Connects the attribution client's callbacks to the game. Waking injects the services, starts the
 * client with this component as receiver and adds the event dispatcher. Each report then goes
 * through Receive, which stores it whole and extracts the known fields; a usable one updates the
 * attribution, calls the listeners and may raise a deep link. A separate component passes push
 * tokens to the same client.
 */
#include "analytics/attribution/apps_flyer_service_provider.h"

#include <iomanip>
#include <sstream>

#include "core/extensions/text.h"
#include "core/logging/channel_logger.h"
#include "core/storage/json_utility_safe.h"
#include "game/game_flags.h"
#include "platform/device/data_folder.h"
#include "platform/scene/scene_object.h"

namespace Integrations::AppsFlyerSdk {

// Boost.Describe exposes just the members listed here, so a new field must join the list before
// code that walks the description can see it.
BOOST_DESCRIBE_STRUCT(AppsFlyerServiceProvider::ConversionResponse, (),
                      (link, af_deeplink, campaign, af_channel, install_time, is_first_launch))
namespace {

using Provider = AppsFlyerServiceProvider;

const Framework::ChannelLogger logger("AppsFlyer");

// "2027-03-01 10:15:00.250"
UtcTime ReadTime(const std::string& text) {
  using namespace std::chrono;
  std::tm read{};
  if (!(std::istringstream(text) >> std::get_time(&read, "%Y-%m-%d %H:%M:%S"))) return UtcTime::min();
  // std::tm counts years from 1900 and months from 0, so 2027-03-01 is read as 127, 2 and 1.
  const year_month_day date = year(read.tm_year + 1900) / (read.tm_mon + 1) / read.tm_mday;
  // A day that the month lacks, such as 2027-02-30, can get through the parse and is caught here.
  if (!date.ok()) return UtcTime::min();
  // The fraction after the seconds was left unread, so 10:15:00.250 becomes 10:15:00.
  return sys_days(date) + hours(read.tm_hour) + minutes(read.tm_min) + seconds(read.tm_sec);
}

std::optional<Provider::ConversionResponse> Receive(std::string_view label, const std::string& report,
                                                    Framework::Observable<Json>& whole) {
  logger.Info("{}={}", label, report);
  // Set before the fields are checked, so even a report that is then rejected replaces the last
  // one; text that does not parse leaves a null value.
  whole = Json::Parse(report).value_or(Json());
  auto response = Provider::ConversionResponse::Read(report);
  if (!response) logger.Warn("unable to parse attribution response");
  return response;
}

}  // namespace

std::optional<Provider::ConversionResponse> Provider::ConversionResponse::Read(std::string_view report) {
  ConversionResponse response;
  if (!Orvia::JsonUtilitySafe::FromJson(report, response)) return std::nullopt;
  return response;
}

Services::Attribution::UserAttribution Provider::ConversionResponse::ToAttribution() const {
  return {is_first_launch, ReadTime(install_time), campaign, af_channel};
}

void Provider::OnWake() {
  // InitialiseSdk uses the injected analytics service, so injection comes first.
  Framework::InjectServices(this);
  InitialiseSdk();
}

void Provider::OnEnable() { _deepLinkingService->RegisterReceiver(this); }

void Provider::OnDisable() {
  if (_deepLinkingService) _deepLinkingService->UnRegisterReceiver(this);
}

Framework::Async::IPromise<> Provider::InitialiseSdk() {
  logger.Info("Starting Service");
  auto& client = AttributionClient::Get();
  client.SetDebug(GameFlags::Developer());
  client.Initialise(_devKey, _appleAppId, this);
  client.Start();
  logger.Info("Service Started");

  _analyticsService->AddDispatcher(&_analyticsDispatcher);
  logger.Info("Register analytics");
  _initialised = true;

  Framework::Async::Promise<> started;
  started.Resolve();
  return started;
}

void Provider::onConversionDataSuccess(const std::string& conversionData) {
  const auto response = Receive("didReceiveConversionData", conversionData, _conversionData);
  if (!response) return;
  Provide(*response);
  // The plain link wins; af_deeplink stands in only when it is empty. With neither, RaiseLink
  // drops the blank text.
  RaiseLink(response->link.empty() ? response->af_deeplink : response->link);
}

void Provider::onAppOpenAttribution(const std::string& attributionData) {
  const auto response = Receive("onAppOpenAttribution", attributionData, _attributionData);
  if (!response) return;
  RaiseLink(response->link);
  Provide(*response);
}

void Provider::RaiseLink(const std::string& text) {
  if (Extensions::IsBlank(text)) return;
  if (const auto link = DeepLinking::DeepLink::TryParse(text)) DeepLinkReceived(*link);
}

void Provider::Provide(const ConversionResponse& response) {
  // Flag and value are set before the listeners run, so one that asks the service back gets the
  // new attribution.
  _isAttributionProvided = true;
  _attribution = response.ToAttribution();
  for (const auto listener : _listeners.All()) listener(_attribution);
}

void Provider::SubscribeAttribution(Services::Attribution::AttributionDelegate callback) {
  if (_isAttributionProvided) {
    // The callback runs before this call returns, so the subscriber must be ready for it.
    callback(_attribution);
  } else {
    _listeners.Add(std::move(callback));
  }
}

void Provider::UnsubscribeAttribution(const Services::Attribution::AttributionDelegate& callback) {
  _listeners.Remove(callback);
}

void AppsFlyerUninstallTrackerAndroid::OnEnable() {
  AppAnalyticsClient::Get().PushTokenReceived += {this, &AppsFlyerUninstallTrackerAndroid::OnToken};
}

void AppsFlyerUninstallTrackerAndroid::OnDisable() {
  AppAnalyticsClient::Get().PushTokenReceived -= {this, &AppsFlyerUninstallTrackerAndroid::OnToken};
}

void AppsFlyerUninstallTrackerAndroid::OnToken(const std::string& token) {
  AttributionClient::Get().UpdateUninstallToken(token);
}

void AppsFlyerUninstallTrackerInjector::OnWake() { Object()->GetOrAdd<AppsFlyerUninstallTrackerAndroid>(); }

void AppsFlyerAttributionTests::Test() const {
  const auto file = DataFolder::Path().parent_path() / "Tests/AppsFlyer/fakeAttributionReponse.txt";
  // A file that cannot be read counts as empty text, so the loop logs nothing.
  std::istringstream reports(Files::Read(file).value_or(""));
  for (std::string report; std::getline(reports, report);) {
    logger.Warn("Parsed: {}: {}", Provider::ConversionResponse::Read(report).has_value(), report);
  }
}

}  // namespace Integrations::AppsFlyerSdk
