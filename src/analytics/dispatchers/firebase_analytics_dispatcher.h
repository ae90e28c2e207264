// The app-analytics back end. What is tracked before its client has checked the device is lost to it.
#pragma once

#include "analytics/analytics_service.h"
#include "core/services/injection.h"
#include "online/links/deep_linking_service.h"
#include "platform/services/analytics_clients.h"

class FirebaseAnalyticsDispatcher final : public Tracked, public IAnalyticsDispatcher {
 public:
  FirebaseAnalyticsDispatcher();

  bool IsInitialised() const { return _isInitialised; }
  Event<FirebaseAnalyticsDispatcher&> Initialised;

  void SetUserProperty(const std::string& id, const Json& property) override;
  void Record(const AnalyticsEvent& analyticsEvent) override;
  void Dispatch(const AnalyticsEvent& analyticsEvent) override;

  void SetUserId(const std::string& id) const;
  void ResetAnalyticsData() const;

 private:
  void OnDependenciesChecked(DependencyCheck result);

  bool _isInitialised = false;
};

namespace Services {
class IFirebaseService {
 public:
  virtual ~IFirebaseService() = default;
};
}  // namespace Services

// Connects that back end's links to the game's deep links.
class FirebaseServiceProvider final : public Component, public Services::IFirebaseService {
 public:
  using Provides = Framework::ServiceProvider<FirebaseServiceProvider, Services::IFirebaseService>;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  Services::DeepLinking::FirebaseDeepLinkReceiver _linkReceiver;
  Ref<Services::DeepLinking::IDeepLinkingService> _deepLinkingService;
  INJECTED_SERVICES(_deepLinkingService)
};
