// Starts the attribution client, and turns its reports into attributions and deep links.
#pragma once

#include "analytics/attribution/apps_flyer_analytics_dispatcher.h"
#include "analytics/attribution/attribution_service.h"
#include "core/observables/observable.h"
#include "core/services/injection.h"
#include "messaging/event_subscription_list.h"
#include "online/links/deep_linking_service.h"
#include "platform/services/analytics_clients.h"

namespace Integrations::AppsFlyerSdk {

class IAppsFlyerService {
 public:
  virtual ~IAppsFlyerService() = default;
};

class AppsFlyerServiceProvider final : public Component,
                                       public AttributionReceiver,
                                       public IAppsFlyerService,
                                       public Orvia::Services::ISdkIntegration,
                                       public Services::Attribution::IAttributionService,
                                       public DeepLinking::IDeepLinkReceiver {
 public:
  // What the game uses of a report.
  struct ConversionResponse {
    // None for a text that is not a JSON object, or one that says nothing a report would: "{}" is
    // the client failing, not an install with no campaign.
    static std::optional<ConversionResponse> Read(std::string_view report);
    Services::Attribution::UserAttribution ToAttribution() const;

    std::string link;
    std::string af_deeplink;
    std::string campaign;
    std::string af_channel;
    std::string install_time;
    bool is_first_launch = false;
  };

  std::string _devKey;
  std::string _appleAppId;

  // The last report of each kind, whole.
  Framework::Observable<Json> _conversionData;
  Framework::Observable<Json> _attributionData;

  void onConversionDataSuccess(const std::string& conversionData) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  // The game plays the same with no attribution.
  void onConversionDataFail(const std::string&) override {}
  void onAppOpenAttributionFailure(const std::string&) override {}

  bool Initialised() const override { return _initialised; }
  Framework::Async::IPromise<> InitialiseSdk() override;

  bool IsAttributionProvided() const override { return _isAttributionProvided; }
  const Services::Attribution::UserAttribution& UserAttribution() const override { return _attribution; }
  void SubscribeAttribution(Services::Attribution::AttributionDelegate callback) override;
  void UnsubscribeAttribution(const Services::Attribution::AttributionDelegate& callback) override;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Provide(const ConversionResponse& response);
  void RaiseLink(const std::string& text);

  Ref<Services::IAnalytics> _analyticsService;
  Ref<Services::DeepLinking::IDeepLinkingService> _deepLinkingService;
  INJECTED_SERVICES(_analyticsService, _deepLinkingService)

  AppsFlyerAnalyticsDispatcher _analyticsDispatcher;
  EventSubscriptionList<Services::Attribution::AttributionDelegate> _listeners;
  Services::Attribution::UserAttribution _attribution;
  bool _isAttributionProvided = false;
  bool _initialised = false;
};

// Gives the client each push token, by which it learns of an uninstall.
class AppsFlyerUninstallTrackerAndroid final : public Component {
  void OnEnable() override;
  void OnDisable() override;
  void OnToken(const std::string& token);
};

class AppsFlyerUninstallTrackerInjector final : public Component {
  void OnWake() override;
};

// A developer's aid: reads stored reports, one to a line, and logs whether each made sense.
class AppsFlyerAttributionTests final : public Component {
 public:
  void Test() const;
};

}  // namespace Integrations::AppsFlyerSdk
