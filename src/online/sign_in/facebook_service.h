// The game's one door to the social network: log-in, app events, and app links turned into deep links.
#pragma once

#include "core/async/promise.h"
#include "core/observables/properties.h"
#include "core/services/injection.h"
#include "online/links/deep_linking_service.h"
#include "platform/data/json.h"

namespace Facebook {
struct DeepLinkResponse;
}

class IFacebookService {
 public:
  virtual ~IFacebookService() = default;

  Framework::BoolProperty initialised;
  Framework::BoolProperty isLoggingIn;  // The log-in sheet is open.
  Framework::BoolProperty isLoggedIn;   // The client's state, as of the last frame.
  Framework::StringProperty playerName;
  Framework::StringProperty userId;

  virtual bool IsLoggedIn() const = 0;
  // Empty when there is none.
  virtual std::string AccessToken() const = 0;

  // Resolves with the access token. Rejects as Facebook::RestAPI does.
  virtual Framework::Async::IPromise<std::string> Login() = 0;
  virtual void Logout() = 0;
  virtual void TrackEvent(const std::string& eventName, const Json::Object& parameters) = 0;
};

class FacebookService : public Component, public IFacebookService, public DeepLinking::IDeepLinkReceiver {
 public:
  using Provides = Framework::ServiceProvider<FacebookService, IFacebookService>;

  bool IsLoggedIn() const override;
  std::string AccessToken() const override;
  Framework::Async::IPromise<std::string> Login() override;
  void Logout() override;
  void TrackEvent(const std::string& eventName, const Json::Object& parameters) override;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void OnAppPause(bool paused) override;
  void OnDestroy() override;

  void InitialiseAndActivate();
  void OnClientStarted();
  void OnInstalledThroughLink(const Facebook::DeepLinkResponse& response);
  void OnFetchedDeepLink(const Facebook::DeepLinkResponse& response);
  void EndLoggingIn();

  Ref<Services::DeepLinking::IDeepLinkingService> _deepLinkingService;
  INJECTED_SERVICES(_deepLinkingService)

  std::string _accessToken;
  bool _initialising = false;
};
