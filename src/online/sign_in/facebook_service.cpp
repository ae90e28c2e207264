/*
 * Starts the social client, signs the player in and passes app links on as deep links. OnWake
 * starts the client, and OnClientStarted then activates it and asks for the link behind the
 * install; later returns to the foreground ask for the link that opened the game. Both answers
 * meet in OnFetchedDeepLink, which passes on only schemes listed in the settings.
 */
#include "online/sign_in/facebook_service.h"

#include <algorithm>

#include "core/logging/channel_logger.h"
#include "messaging/signals/online.h"
#include "online/online_settings.h"
#include "online/sign_in/facebook_rest_api.h"

namespace {

using namespace Framework::Async;

const Framework::ChannelLogger logger("Facebook");

}  // namespace

void FacebookService::OnWake() {
  Framework::InjectServices(this, Framework::Injection::Lenient);
  if (_deepLinkingService) _deepLinkingService->RegisterReceiver(this);
  InitialiseAndActivate();
}

void FacebookService::OnUpdate() { isLoggedIn = SocialClient::Get().IsLoggedIn(); }

void FacebookService::OnAppPause(bool paused) {
  if (paused) return;
  InitialiseAndActivate();
  // A resume while the client is still starting skips this, as initialised is set only in
  // OnClientStarted.
  if (initialised) Facebook::RestAPI::GetAppLink().Then(this, &FacebookService::OnFetchedDeepLink);
}

void FacebookService::OnDestroy() {
  if (_deepLinkingService) _deepLinkingService->UnRegisterReceiver(this);
}

void FacebookService::InitialiseAndActivate() {
  // Set at the first start and kept, so a resume before or after OnClientStarted cannot start the
  // client twice.
  if (_initialising) return;
  logger.Info("InitialiseAndActivate");
  if (SocialClient::Get().IsStarted()) return;
  _initialising = true;
  SocialClient::Get().Start({this, &FacebookService::OnClientStarted});
}

void FacebookService::OnClientStarted() {
  SocialClient::Get().ActivateApp();
  initialised = true;
  Facebook::Mobile::RestAPI::FetchDeferredAppLinkData().Then(this, &FacebookService::OnInstalledThroughLink);
}

void FacebookService::OnInstalledThroughLink(const Facebook::DeepLinkResponse& response) {
  // Published before the link is checked, so the install is announced even when the address does
  // not parse or its scheme is not supported.
  Hub::Publish(Signals::AppInstalled{
      .source = "Facebook", .url = response.targetUrl, .promoCode = response.promoCode});
  OnFetchedDeepLink(response);
}

void FacebookService::OnFetchedDeepLink(const Facebook::DeepLinkResponse& response) {
  const auto link = DeepLinking::DeepLink::TryParse(response.targetUrl);
  if (!link) return;
  if (std::ranges::count(OnlineSettings::Shipped().appLinkSchemes, link->url->scheme) == 0) {
    return logger.Warn("Deep link not supported. {}", response.targetUrl);
  }
  DeepLinkReceived(*link);
}

bool FacebookService::IsLoggedIn() const { return isLoggedIn || SocialClient::Get().IsLoggedIn(); }

std::string FacebookService::AccessToken() const {
  return _accessToken.empty() ? SocialClient::Get().CurrentToken().value_or("") : _accessToken;
}

IPromise<std::string> FacebookService::Login() {
  logger.Info("Login()");
  if (IsLoggedIn()) return Promise<std::string>::Resolved(AccessToken());

  isLoggingIn = true;
  logger.Info("Attempt login");
  Promise<std::string> promise;
  const auto login = Facebook::RestAPI::LogInWithReadPermissions({"gaming_profile"});
  login.Then(this, [this, promise](const SocialLoginResult& result) {
    // Token, user id and flags are all in place before the promise resolves, so a handler that
    // reads them finds the new state.
    _accessToken = result.token;
    userId = result.userId;
    EndLoggingIn();
    promise.Resolve(result.token);
  });
  login.Else(this, [this, promise](const Rejection& rejection) {
    EndLoggingIn();
    promise.Reject(rejection);
  });
  return promise;
}

void FacebookService::EndLoggingIn() {
  isLoggingIn = false;
  // Asked of the client at once, so the property does not wait for the next OnUpdate.
  isLoggedIn = SocialClient::Get().IsLoggedIn();
}

void FacebookService::Logout() {
  if (IsLoggedIn()) SocialClient::Get().LogOut();
}

void FacebookService::TrackEvent(const std::string& eventName, const Json::Object& parameters) {
  SocialClient::Get().LogAppEvent(eventName, parameters);
}
