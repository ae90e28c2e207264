/*
 * Stands in for the analytics services by writing calls to a journal, where Events can find them
 * again. Events from the four clients go through RecordEvent, which throws while the client is
 * failing. Answers that a real service would send back, such as the dependency check and the
 * attribution reports, are made up here and delivered through Later. The device id and the install
 * time are kept in stored files, so they outlast a run.
 */
#include "platform/services/local/local_analytics.h"

#include <date/date.h>

#include "platform/data/record.h"
#include "platform/device/device_info.h"
#include "platform/time/wall_clock.h"

namespace {

constexpr std::size_t kIdBytes = 16;

}  // namespace

ProductAnalyticsClient& ProductAnalyticsClient::Default() { return LocalProductAnalytics::Instance(); }
AppAnalyticsClient& AppAnalyticsClient::Default() { return LocalAppAnalytics::Instance(); }
AttributionClient& AttributionClient::Default() { return LocalAttribution::Instance(); }
CustomEventClient& CustomEventClient::Default() { return LocalCustomEvents::Instance(); }

std::vector<Json> LocalAnalyticsBackEnd::Events(std::string_view name) const {
  std::vector<Json> events;
  // The name is compared exactly, and the result is empty when no recorded event has it.
  for (const Json& event : CallsTo("Event")) {
    if (event["name"].AsString() == name) events.push_back(event["parameters"]);
  }
  return events;
}

void LocalAnalyticsBackEnd::RecordEvent(const std::string& name, Json parameters) {
  // Throws before recording, so a refused event does not show up in Events.
  if (IsFailing()) throw std::runtime_error("The analytics client refused the event " + name);
  Record("Event", {{"name", name}, {"parameters", std::move(parameters)}});
}

// ---- Product analytics

void LocalProductAnalytics::SetLogging(bool on) { Record("SetLogging", {{"on", on}}); }

void LocalProductAnalytics::SetSessionEvents(bool on) { Record("SetSessionEvents", {{"on", on}}); }

void LocalProductAnalytics::Initialise(const std::string& apiKey) {
  // Notes only whether a key was given, which keeps the key itself out of the journal. Receipts
  // and tokens are treated likewise below.
  Record("Initialise", {{"hasKey", !apiKey.empty()}});
}

void LocalProductAnalytics::SetUserProperty(const std::string& name, const Json& value) {
  Record("SetUserProperty", {{"name", name}, {"value", value}});
}

void LocalProductAnalytics::LogEvent(const std::string& name, const Json::Object& parameters) {
  RecordEvent(name, parameters);
}

void LocalProductAnalytics::LogRevenue(const RevenueRecord& revenue) {
  Record("LogRevenue", {{"productId", revenue.productId},
                        {"quantity", revenue.quantity},
                        {"price", revenue.price},
                        {"type", revenue.type},
                        {"hasReceipt", !revenue.receipt.empty()},
                        {"hasSignature", revenue.receiptSignature.has_value()},
                        {"properties", revenue.properties}});
}

std::string LocalProductAnalytics::DeviceId() {
  // The id is made at the first request and saved; later requests return the stored one.
  if (!_state->Contains("deviceId")) {
    _state->Set("deviceId", UnguessableHex(kIdBytes));
    _state.Save();
  }
  return (*_state)["deviceId"].AsString();
}

// ---- App analytics

void LocalAppAnalytics::CheckDependencies(Delegate<void(DependencyCheck)> checked) {
  Record("CheckDependencies");
  Later([this, checked] {
    // The answer comes before the push token, so a listener added while handling it still hears
    // the token. The outage is looked at after the answer, and the token is new for each check.
    checked(IsFailing() ? DependencyCheck::Missing : DependencyCheck::Available);
    if (!Outage()) PushTokenReceived.RaiseGuarded(UnguessableHex(kIdBytes));
  });
}

void LocalAppAnalytics::SetCollectionEnabled(bool enabled) {
  Record("SetCollectionEnabled", {{"enabled", enabled}});
}

void LocalAppAnalytics::SetSessionTimeout(std::chrono::seconds timeout) {
  Record("SetSessionTimeout", {{"seconds", timeout.count()}});
}

void LocalAppAnalytics::LogEvent(const std::string& name, const Json::Object& parameters) {
  RecordEvent(name, parameters);
}

void LocalAppAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  Record("SetUserProperty", {{"name", name}, {"value", value}});
}

void LocalAppAnalytics::SetUserId(const std::string& id) { Record("SetUserId", {{"id", id}}); }

void LocalAppAnalytics::ResetData() { Record("ResetData"); }

// ---- Attribution

void LocalAttribution::SetDebug(bool on) { Record("SetDebug", {{"on", on}}); }

void LocalAttribution::Initialise(const std::string& developerKey, const std::string& appId,
                                  Ref<AttributionReceiver> receiver) {
  Record("Initialise", {{"hasKey", !developerKey.empty()}, {"appId", appId}});
  // Kept for reports that come later. Without a receiver, both kinds of report are dropped
  // silently.
  _receiver = receiver;
}

void LocalAttribution::Start() {
  Record("Start");
  Later([this] { ReportConversion(); });
}

void LocalAttribution::ReportConversion() {
  if (!_receiver) return;
  // Leaves before the install time is touched, so a failed report does not use up the first
  // launch. If the first Start meets an outage and the second works, the second still reports
  // is_first_launch as true.
  if (const auto outage = Outage()) return _receiver->onConversionDataFail(*outage);
  if (TalksNonsense()) return _receiver->onConversionDataSuccess(kNonsense);

  // Must be read before the time is stored, or no launch would count as the first. Later reports
  // repeat the stored time with false.
  const bool firstLaunch = !_state->Contains("installTime");
  if (firstLaunch) {
    _state->Set("installTime", date::format("%F %T", WallClock::Utc()));
    _state.Save();
  }
  // Starts from a copy of the campaign members. The two values set afterwards replace any campaign
  // members of the same names.
  Json report = _campaign;
  report.Set("install_time", (*_state)["installTime"]);
  report.Set("is_first_launch", firstLaunch);
  _receiver->onConversionDataSuccess(report.Text());
}

void LocalAttribution::OpenThroughLink(Json report) {
  // The receiver and the outage are looked at when the report is delivered, not when the link is
  // opened.
  Later([this, report = std::move(report)] {
    if (!_receiver) return;
    if (const auto outage = Outage()) return _receiver->onAppOpenAttributionFailure(*outage);
    _receiver->onAppOpenAttribution(TalksNonsense() ? kNonsense : report.Text());
  });
}

void LocalAttribution::UpdateUninstallToken(const std::string& token) {
  Record("UpdateUninstallToken", {{"hasToken", !token.empty()}});
}

void LocalAttribution::SendEvent(const std::string& name,
                                 const OrderedMap<std::string, std::string>& values) {
  RecordEvent(name, ToJson(values));
}

// ---- Custom events

CustomEventResult LocalCustomEvents::Send(const std::string& name, const Json::Object& parameters) {
  // The prefix includes the dot, so "platform.level" is reserved but "platform" is not.
  const auto isReserved = [](const auto& parameter) { return parameter.first.starts_with(kReservedPrefix); };
  // Checked first, so a failing client answers Unavailable here instead of throwing from
  // RecordEvent.
  if (IsFailing()) return CustomEventResult::Unavailable;
  // Ten parameters pass and eleven do not. With eleven and an empty name, the answer is
  // TooManyParameters, because the count is checked first.
  if (parameters.size() > kMaxParameters) return CustomEventResult::TooManyParameters;
  if (name.empty() || std::ranges::any_of(parameters, isReserved)) return CustomEventResult::InvalidName;
  RecordEvent(name, parameters);
  return CustomEventResult::Ok;
}
