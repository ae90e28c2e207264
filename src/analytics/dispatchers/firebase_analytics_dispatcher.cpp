/*
 * Forwards events, user properties and the user id to AppAnalyticsClient, behind one flag. The
 * constructor starts a dependency check, and only a good result turns collection on and sets
 * _isInitialised, after which calls go through. Record turns an event into user properties by way
 * of RefreshUserProperties, while Dispatch sends the event itself. A separate component keeps a
 * deep-link receiver registered while it is enabled.
 */
#include "analytics/dispatchers/firebase_analytics_dispatcher.h"

#include "analytics/dispatchers/user_properties.h"

namespace {

constexpr std::chrono::hours kSessionTimeout{4};

// Strings are taken as they are and other kinds by their text, since the client gets properties as
// text: a count of 3 goes as "3".
std::string AsText(const Json& value) {
  if (value.IsBool()) return Framework::ToText(value.AsBool());
  return value.IsString() ? value.AsString() : value.Text();
}

}  // namespace

FirebaseAnalyticsDispatcher::FirebaseAnalyticsDispatcher() {
  AppAnalyticsClient::Get().CheckDependencies({this, &FirebaseAnalyticsDispatcher::OnDependenciesChecked});
}

void FirebaseAnalyticsDispatcher::OnDependenciesChecked(DependencyCheck result) {
  if (result != DependencyCheck::Available) {
    Log::Error("Could not resolve all Firebase dependencies: {}", result);
    return;
  }
  Log::Info("Enabling data collection.");
  AppAnalyticsClient::Get().SetCollectionEnabled(true);
  AppAnalyticsClient::Get().SetSessionTimeout(kSessionTimeout);
  // The flag goes up before the event is raised, so a handler of Initialised can already call
  // SetUserId and get through.
  _isInitialised = true;
  Initialised(*this);
  Log::Info("Firebase initialised.");
}

void FirebaseAnalyticsDispatcher::SetUserProperty(const std::string& id, const Json& property) {
  if (_isInitialised) AppAnalyticsClient::Get().SetUserProperty(id, AsText(property));
}

void FirebaseAnalyticsDispatcher::Record(const AnalyticsEvent& analyticsEvent) {
  if (_isInitialised) RefreshUserProperties(*this, analyticsEvent);
}

void FirebaseAnalyticsDispatcher::Dispatch(const AnalyticsEvent& analyticsEvent) {
  if (!_isInitialised) return;
  AppAnalyticsClient::Get().LogEvent(analyticsEvent.eventName,
                                     AnalyticsEventExtensions::ToDictionary(analyticsEvent.parameters));
}

void FirebaseAnalyticsDispatcher::SetUserId(const std::string& id) const {
  if (_isInitialised) AppAnalyticsClient::Get().SetUserId(id);
}

void FirebaseAnalyticsDispatcher::ResetAnalyticsData() const {
  Log::Info("Reset analytics data.");
  AppAnalyticsClient::Get().ResetData();
}

void FirebaseServiceProvider::OnWake() { Framework::InjectServices(this); }

void FirebaseServiceProvider::OnEnable() { _deepLinkingService->RegisterReceiver(&_linkReceiver); }

void FirebaseServiceProvider::OnDisable() {
  if (_deepLinkingService) _deepLinkingService->UnRegisterReceiver(&_linkReceiver);
}
