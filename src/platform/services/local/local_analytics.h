// Analytics back ends that only write down what they are told, in their journals. An event is a call
// named "Event", with "name" and "parameters". One that is failing throws, as a broken client might.
#pragma once

#include "platform/device/stored_json.h"
#include "platform/services/analytics_clients.h"
#include "platform/services/local/local_service.h"

class LocalAnalyticsBackEnd : public LocalService {
 public:
  // The parameters of the latest events that have the name, oldest first.
  std::vector<Json> Events(std::string_view name) const;

 protected:
  using LocalService::LocalService;

  void RecordEvent(const std::string& name, Json parameters);
};

class LocalProductAnalytics final : public ProductAnalyticsClient,
                                    public LocalAnalyticsBackEnd,
                                    public LocalInstance<LocalProductAnalytics> {
 public:
  LocalProductAnalytics() : LocalAnalyticsBackEnd("product_analytics") {}

  void SetLogging(bool on) override;
  void SetSessionEvents(bool on) override;
  void Initialise(const std::string& apiKey) override;
  void SetUserProperty(const std::string& name, const Json& value) override;
  void LogEvent(const std::string& name, const Json::Object& parameters) override;
  void LogRevenue(const RevenueRecord& revenue) override;
  std::string DeviceId() override;

 private:
  StoredJson _state{"services/product_analytics.json"};
};

class LocalAppAnalytics final : public AppAnalyticsClient,
                                public LocalAnalyticsBackEnd,
                                public LocalInstance<LocalAppAnalytics> {
 public:
  LocalAppAnalytics() : LocalAnalyticsBackEnd("app_analytics") {}

  void CheckDependencies(Delegate<void(DependencyCheck)> checked) override;
  void SetCollectionEnabled(bool enabled) override;
  void SetSessionTimeout(std::chrono::seconds timeout) override;
  void LogEvent(const std::string& name, const Json::Object& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetUserId(const std::string& id) override;
  void ResetData() override;
};

class LocalAttribution final : public AttributionClient,
                               public LocalAnalyticsBackEnd,
                               public LocalInstance<LocalAttribution> {
 public:
  LocalAttribution() : LocalAnalyticsBackEnd("attribution") {}

  void SetDebug(bool on) override;
  void Initialise(const std::string& developerKey, const std::string& appId,
                  Ref<AttributionReceiver> receiver) override;
  void Start() override;
  void UpdateUninstallToken(const std::string& token) override;
  void SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& values) override;

  // Members added to the conversion report, such as "campaign" and "link". Set them before Start.
  void SetCampaign(Json::Object members) { _campaign = std::move(members); }

  // As when a tracked link opens the running game.
  void OpenThroughLink(Json report);

 private:
  void ReportConversion();

  StoredJson _state{"services/attribution.json"};
  Ref<AttributionReceiver> _receiver;
  Json::Object _campaign;
};

class LocalCustomEvents final : public CustomEventClient,
                                public LocalAnalyticsBackEnd,
                                public LocalInstance<LocalCustomEvents> {
 public:
  LocalCustomEvents() : LocalAnalyticsBackEnd("custom_events") {}

  CustomEventResult Send(const std::string& name, const Json::Object& parameters) override;
};
