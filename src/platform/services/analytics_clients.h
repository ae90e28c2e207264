// The back ends that analytics events go to. The social network's is in social_client.h.
#pragma once

#include <chrono>

#include "platform/base/enum_names.h"
#include "platform/base/event.h"
#include "platform/data/json.h"
#include "platform/services/outside_service.h"

// ---- Events, typed user properties and revenue

struct RevenueRecord {
  std::string productId;
  int quantity = 1;
  double price = 0;
  std::string receipt;
  std::optional<std::string> receiptSignature;
  std::string type;
  Json::Object properties;
};

class ProductAnalyticsClient : public OutsideService<ProductAnalyticsClient> {
 public:
  static ProductAnalyticsClient& Default();

  virtual void SetLogging(bool on) = 0;
  virtual void SetSessionEvents(bool on) = 0;
  virtual void Initialise(const std::string& apiKey) = 0;

  // May come before Initialise.
  virtual void SetUserProperty(const std::string& name, const Json& value) = 0;
  virtual void LogEvent(const std::string& name, const Json::Object& parameters) = 0;
  virtual void LogRevenue(const RevenueRecord& revenue) = 0;

  virtual std::string DeviceId() = 0;
};

// ---- Events, text user properties and the push-messaging token

BOOST_DEFINE_ENUM_CLASS(DependencyCheck, Available, Disabled, Missing, OutOfDate)

class AppAnalyticsClient : public OutsideService<AppAnalyticsClient> {
 public:
  static AppAnalyticsClient& Default();

  // Nothing else may be called until this has answered Available.
  virtual void CheckDependencies(Delegate<void(DependencyCheck)> checked) = 0;

  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;
  virtual void LogEvent(const std::string& name, const Json::Object& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void ResetData() = 0;

  Event<const std::string&> PushTokenReceived;
};

// ---- Where an install came from

// Reports are JSON objects with "link", "af_deeplink", "campaign", "af_channel", "install_time" and
// "is_first_launch", any of which may be absent.
class AttributionReceiver {
 public:
  virtual ~AttributionReceiver() = default;

  virtual void onConversionDataSuccess(const std::string& report) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& report) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

class AttributionClient : public OutsideService<AttributionClient> {
 public:
  static AttributionClient& Default();

  virtual void SetDebug(bool on) = 0;
  virtual void Initialise(const std::string& developerKey, const std::string& appId,
                          Ref<AttributionReceiver> receiver) = 0;
  virtual void Start() = 0;
  virtual void UpdateUninstallToken(const std::string& token) = 0;
  virtual void SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& values) = 0;
};

// ---- Small custom events

BOOST_DEFINE_ENUM_CLASS(CustomEventResult, Ok, Unavailable, TooManyParameters, InvalidName)

class CustomEventClient : public OutsideService<CustomEventClient> {
 public:
  static constexpr std::size_t kMaxParameters = 10;
  static constexpr std::string_view kReservedPrefix = "platform.";  // Of parameter names.

  static CustomEventClient& Default();

  // Says at once whether the event was accepted.
  virtual CustomEventResult Send(const std::string& name, const Json::Object& parameters) = 0;
};
