/*
 * Brings up the online services under one host object and signs a player in, for the tests that
 * derive from this fixture. Services are created one after another and each is registered before
 * the next is made, so a later one can look up those above it. Events and popups are gathered from
 * the beginning, and the save is initialised only when everything is registered. StartServices has
 * to run before LogIn or Account, which both look up the registered online service.
 */
#include "online_game.h"

#include "analytics/analytics_service.h"
#include "economy/rewards/reward_queue_service.h"
#include "game/localisation/localisation_service.h"
#include "game/privacy/privacy_policy_service.h"
#include "game/run.h"
#include "game/save/save_game_service_provider.h"
#include "messaging/signals/app.h"
#include "messaging/signals/interface.h"
#include "online/account/authentication_service.h"
#include "online/account/playfab_service_provider.h"
#include "online/cloud_save/save_game_remote_sync_service.h"
#include "online/internet/internet_service.h"
#include "online/links/url_service.h"
#include "online/notifications/orvia_notification_service.h"
#include "online/remote_config/remote_config_service_provider.h"
#include "online/sign_in/apple_authentication_service_provider.h"
#include "online/sign_in/facebook_service.h"
#include "online/social/social_platforms_service.h"
#include "online/support/user_support_service.h"
#include "online/surveys/survey_service_provider.h"
#include "platform/device/device_info.h"

namespace {

using Framework::Service;
using Orvia::Services::Language::LanguageServiceProvider;

// Offers British English and French without a region, enough for a test to switch to a language
// other than English.
void BuildLanguageService(Node root) {
  root->Add<LanguageServiceProvider>()->_supportedLanguages = {{.languageCode = "en", .regionCode = "GB"},
                                                               {.languageCode = "fr"}};
}

}  // namespace

void OnlineGame::StartServices() {
  // The locale and the running flag are set before any service is created, so whichever reads them
  // first finds them in place.
  DeviceInfo::SetLocaleId("en_GB");
  Framework::SetAppRunning(true);
  _host = Framework::ServiceComponents::Create();

  StartNew<RemoteConfigServiceProvider>();
  const auto analytics = std::make_shared<Services::AnalyticsService>();
  // Analytics is no component of the host, so the fixture keeps it alive here. A shared pointer to
  // void still destroys the object as its real type.
  _analytics = analytics;
  Service::Register<Services::IAnalytics>(analytics.get());
  // Connected before the remaining services start, so that events they track while starting are
  // collected too.
  analytics->AnyEventTracked +=
      {this, [this](const AnalyticsEvent& event) { trackedEvents.emplace_back(event.eventName); }};
  Hub::Subscribe<Signals::ShowNotificationPopup>(
      this, [this](const Signals::ShowNotificationPopup& popup) { popups.push_back(popup.message); });

  // The languages are filled in by the template's builder, so they are present before the service
  // is registered.
  Start(_host->CreateChild<LanguageServiceProvider>(Template("Language", BuildLanguageService)));
  StartNew<TableLocalisationServiceProvider>();
  const auto saves = StartNew<Orvia::Services::SaveGameServiceProvider>();
  StartNew<PrivacyPolicyService>();
  StartNew<Services::Rewards::RewardQueueServiceProvider>();

  StartNew<Services::DeepLinking::DeepLinkingServiceProvider>();
  StartNew<FacebookService>();
  StartFromTemplate<Services::Notification::OrviaNotificationService>();
  StartNew<Services::DeepLinking::UrlServiceProvider>();
  StartFromTemplate<SocialPlatformsServiceProvider>();
  StartNew<Services::Apple::AppleAuthenticationServiceProvider>();
  const auto internet = StartFromTemplate<Orvia::Services::Internet::InternetServiceProvider>();
  StartFromTemplate<Orvia::Services::PlayFabServiceProvider>();
  StartNew<Services::Persistence::SaveGameRemoteSyncService>();
  StartNew<Services::Authentication::AuthenticationServiceProvider>();
  StartNew<UserSupportServiceProvider>();
  StartFromTemplate<Orvia::Services::SurveyServiceProvider>();

  // The game's own flag follows the internet service from here on, rather than copying its state
  // once.
  Vantu::Game::IsInternetAvailable.DataSource().Bind(internet->IsOnline);
  // Created early so that others can find it, but initialised last, when every service is
  // registered.
  saves->Initialise();
}

void OnlineGame::LogIn() {
  Account()->LoginAnonymous();
  // The sign-in takes some frames to finish, and the signal below reads the method and identifier
  // that it leaves behind.
  StepFrames(5);
  // Nothing here stops a second call, which publishes the signal again.
  Hub::Publish(Signals::UserLoggedIn(Account()->AuthMethod(), Account()->UniqueId()));
}

Ref<Authentication::IAuthenticationProvider> OnlineGame::Account() {
  return Service::Get<Orvia::Services::IOnlineService>()->Authentication();
}
