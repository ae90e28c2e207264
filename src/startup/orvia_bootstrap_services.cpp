// Every service, in the order of its making. The order matters: a service may use, as it wakes, only those
// that stand above it.

#include "analytics/ads/ad_mob_ad_service_provider.h"
#include "analytics/ads/ads_audio_controller.h"
#include "analytics/analytics_service.h"
#include "analytics/attribution/apps_flyer_service_provider.h"
#include "analytics/diagnostics/bug_tracker_service.h"
#include "analytics/diagnostics/onboarding_service.h"
#include "analytics/dispatchers/amplitude_analytics_dispatcher.h"
#include "analytics/dispatchers/facebook_analytics_dispatcher.h"
#include "analytics/dispatchers/firebase_analytics_dispatcher.h"
#include "analytics/dispatchers/platform_analytics_dispatcher.h"
#include "analytics/tracking/analytics_tracker.h"
#include "audio/audio_service.h"
#include "board/cards/card_service.h"
#include "core/flow/reminder_service.h"
#include "core/flow/scheduler.h"
#include "core/services/random_service.h"
#include "core/services/service_components.h"
#include "core/storage/client_version.h"
#include "economy/decorations/customisation_service.h"
#include "economy/gifts/free_gift_service.h"
#include "economy/pricing/pricing_service.h"
#include "economy/prize_wheel/prize_wheel_service.h"
#include "economy/rewards/reward_queue_service.h"
#include "economy/sales/sales_service.h"
#include "economy/store/store_purchasing_service.h"
#include "economy/timers/alarm_service.h"
#include "fx/rendering/shader_effects_controller.h"
#include "game/device/app_version_update_service.h"
#include "game/device/device_service.h"
#include "game/device/haptic_service.h"
#include "game/input/android_service.h"
#include "game/input/input_module.h"
#include "game/localisation/language_service.h"
#include "game/localisation/localisation_service.h"
#include "game/privacy/privacy_policy_service.h"
#include "game/run.h"
#include "game/save/save_game_service_provider.h"
#include "game/scenes/scene_service.h"
#include "online/account/authentication_service.h"
#include "online/account/playfab_service_provider.h"
#include "online/cloud_save/save_game_remote_sync_service.h"
#include "online/internet/internet_service.h"
#include "online/links/customer_support_service.h"
#include "online/links/deep_linking_service.h"
#include "online/links/url_service.h"
#include "online/notifications/orvia_notification_service.h"
#include "online/notifications/push_notification_tracker.h"
#include "online/remote_config/remote_config_service_provider.h"
#include "online/review/app_review_tracker.h"
#include "online/sign_in/apple_authentication_service_provider.h"
#include "online/sign_in/facebook_service.h"
#include "online/social/social_platforms_service.h"
#include "online/support/user_support_service.h"
#include "online/surveys/survey_service_provider.h"
#include "platform/services/analytics_clients.h"
#include "player/player.h"
#include "screens/social_manager.h"
#include "screens/start/quit_app_controller.h"
#include "startup/orvia_bootstrap.h"
#include "startup/orvia_onboarding.h"
#include "tasks/cutscenes/cutscene_service.h"
#include "tasks/progression_service.h"
#include "tasks/tasks_service.h"
#include "team/actions/user_actions_tracker.h"
#include "ui/keyboard/virtual_keyboard_service.h"
#include "ui/notices/native_dialog_prompt_service.h"

namespace {

// type_identity_t keeps Key out of deduction, so a call has to name it. Register<IHapticService>()
// given a Ref<DeviceHapticService> converts it first, and the service is filed under the interface
// and not under its own class.
template <class Key>
void Register(std::type_identity_t<Ref<Key>> provider) {
  Framework::Service::Register<Key>(provider);
}

// Reads the player anew at each call, so an event carries the figures of the moment and not those
// of the launch. The parameter playerLevel holds the current chapter.
void AppendAnalytics(AnalyticsEvent& event) {
  const Vantu::Player& player = Vantu::Game::Player();
  event.AddParameter("coins", player.getGold());
  event.AddParameter("playerLevel", player.CurrentChapter());
  event.AddParameter("lives", player.getLives());
  event.AddParameter("battleIndex", player.BattleIndex());
  event.AddParameter("pages", player.Pages());
}

}  // namespace

// For a service that needs nothing from content: a fresh T is made under the shared services
// object.
template <class T>
Ref<T> OrviaBootstrap::New() {
  return cachedServiceComponents->AddChildComponent<T>();
}

// For a service that content sets up. T must be the provider that the template carries.
template <class T>
Ref<T> OrviaBootstrap::Copy(const Template& source) {
  return cachedServiceComponents->CreateChild<T>(source);
}

// Like Copy(), but the new object is also given the services it asks for, so those have to be
// registered before this call.
template <class T>
Ref<T> OrviaBootstrap::CopyAndInject(const Template& source) {
  return cachedServiceComponents->CreateChildAndInjectServices<T>(source);
}

// The returned Ref comes from a bare pointer and doesn't own the service. The entry in
// _plainServices keeps it alive; without it the object would die as this function returns. Held as
// shared_ptr<void>, it is still destroyed as a T.
template <class T, class... Args>
Ref<T> OrviaBootstrap::Plain(Args&&... args) {
  const auto service = std::make_shared<T>(std::forward<Args>(args)...);
  _plainServices.push_back(service);
  return service.get();
}

// Runs the groups from the most basic to the most dependent, with single services between them.
// Some objects, such as UserActionsTracker, are made here without being registered: they live
// under the services object, and this code hands them to nobody.
void OrviaBootstrap::RegisterServices() {
  RegisterFoundations();
  RegisterAnalytics();
  RegisterOutsideServices();
  New<UserActionsTracker>();
  RegisterUserPrompts();
  RegisterPlayerServices();
  RegisterAccount();
  Register<Orvia::Services::ICustomisationService>(New<Orvia::Services::CustomisationServiceProvider>());
  Register<PrizeWheel::IPrizeWheelService>(CopyAndInject<PrizeWheel::PrizeWheelService>(prizeWheelService));
  RegisterStory();
  RegisterAnalyticsDispatchers();
  Register<Services::ISurveyService>(Copy<Orvia::Services::SurveyServiceProvider>(surveyServiceTemplate));
  RegisterMiscSdks();
  // These three come last, so that as they wake they can use any service registered above.
  New<Orvia::QuitAppController>();
  New<Vantu::SocialManager>();
  New<Vantu::ShaderEffectsController>();
}

void OrviaBootstrap::RegisterFoundations() {
  using namespace Orvia::Services;
  // Not registered as a service: the rest of the game reaches it through this variable.
  Vantu::Game::InputModule = New<Orvia::Input::InputModule>();
  Register<IAndroidService>(New<AndroidServiceProvider>());
  Register<IHapticService>(CopyAndInject<DeviceHapticService>(hapticService));
  Register<Services::Devices::IDevice>(Plain<DeviceService>());
  Register<IRandomService>(New<RandomServiceProvider>());
  Register<Services::IScheduler>(New<Services::SchedulerService>());
  Register<Services::Alarm::IAlarmService>(New<Alarm::AlarmServiceProvider>());
  Register<ISceneService>(New<SceneService>());
  Register<Services::Language::ILanguageService>(
      CopyAndInject<Language::LanguageServiceProvider>(langaugeService));
  // Made after the language service is registered, so that it can be given that service when it is
  // injected.
  Register<ILocalisationService>(CopyAndInject<TableLocalisationServiceProvider>(localisationService));
  Register<IRemoteConfigService>(New<RemoteConfigServiceProvider>());
  Register<ICardService>(CopyAndInject<CardServiceProvider>(cardService));
  // Only made and registered here. OnBegin() initialises the save later, after Game::Initialise()
  // and the creature definitions.
  Register<Services::ISaveGameService>(Copy<SaveGameServiceProvider>(saveGameServiceTemplate));
  Register<Services::IAudio>(Copy<Services::AudioService>(audioServiceTemplate));
}

void OrviaBootstrap::RegisterAnalytics() {
  const auto analytics = Plain<Services::AnalyticsService>();
  Register<Services::IAnalytics>(analytics);
  // Attached long before the first dispatcher is added, so that no event reaches a dispatcher
  // without the player's figures.
  analytics->AddEventModifier(&AppendAnalytics);
  Register<Services::BugTracking::IBugTrackerService>(New<Services::BugTracking::BugTrackerService>());
  Register<Services::Purchasing::IPurchasing>(
      Copy<Orvia::StorePurchasingService>(storePurchasingServiceTemplate));
}

void OrviaBootstrap::RegisterOutsideServices() {
  using namespace Services;
  using namespace Integrations::AppsFlyerSdk;
  Register<Orvia::IVirtualKeyboardService>(New<Orvia::VirtualKeyboardServiceProvider>());
  Register<CustomerSupport::CustomerSupportService>(New<CustomerSupport::CustomerSupportService>());
  Register<Services::DeepLinking::IDeepLinkingService>(
      New<Services::DeepLinking::DeepLinkingServiceProvider>());
  Register<IFacebookService>(New<FacebookService>());

  // One provider serves two interfaces, and both registrations below share this object. A second
  // copy for IAttributionService would set the integration up twice and split its state.
  const auto attribution = CopyAndInject<AppsFlyerServiceProvider>(appsFlyerServiceTemplate);
  Register<IAppsFlyerService>(attribution);
  Register<IFirebaseService>(New<FirebaseServiceProvider>());
  Register<Attribution::IAttributionService>(attribution);

  Register<Ads::IAdsService>(CopyAndInject<AdMobAdServiceProvider>(adMobServiceTemplate));
  // Made after IAdsService is registered, so that it can find that service as it wakes.
  New<Orvia::Services::Ads::AdsAudioController>();
  Register<Pricing::IPricing>(Copy<Pricing::PricingService>(pricingServiceTemplate));
}

// None of the three is registered, so code that wants one can't count on finding it through the
// service registry by way of this step.
void OrviaBootstrap::RegisterUserPrompts() {
  New<NativeDialogPromptService>();
  New<AppReviewTracker>();
  New<PushNotificationTracker>();
}

void OrviaBootstrap::RegisterPlayerServices() {
  using namespace Services;
  // Filed under its own class, as are several others in this group. The class is then the key, and
  // code that looks the service up depends on the concrete type.
  Register<AppVersionUpdateService>(Plain<AppVersionUpdateService>());
  Register<Timing::IReminderService>(New<Timing::ReminderService>());
  Register<Sales::ISalesService>(Copy<Sales::SalesService>(salesServiceTemplate));
  Register<Notification::OrviaNotificationService>(
      Copy<Notification::OrviaNotificationService>(notificationServiceTemplate));
  Register<Rewards::RewardQueueServiceProvider>(New<Rewards::RewardQueueServiceProvider>());
  Register<Orvia::Services::FreeGiftService>(New<Orvia::Services::FreeGiftService>());
  Register<PrivacyPolicyService>(New<PrivacyPolicyService>());

  const auto onboarding = New<OnboardingServiceProvider>();
  // Added to the provider's own object, and before the provider is registered, so that whoever
  // looks the service up finds both components in place.
  onboarding->Object()->Add<Orvia::Onboarding::OrviaOnboarding>();
  Register<IOnboardingService>(onboarding);
}

void OrviaBootstrap::RegisterAccount() {
  using namespace Orvia::Services;
  using Services::Authentication::AuthenticationServiceProvider;
  Register<Services::DeepLinking::IUrlService>(New<Services::DeepLinking::UrlServiceProvider>());
  Register<ISocialPlatformsService>(CopyAndInject<SocialPlatformsServiceProvider>(socialPlatformsService));
  Register<Authentication::Apple::IAppleAuth>(New<Services::Apple::AppleAuthenticationServiceProvider>());
  Register<Services::Internet::IInternetService>(
      Copy<Internet::InternetServiceProvider>(internetServiceTemplate));
  Register<IOnlineService>(CopyAndInject<PlayFabServiceProvider>(playFabServiceTemplate));
  Register<Services::Persistence::ISaveGameRemoteSyncService>(
      New<Services::Persistence::SaveGameRemoteSyncService>());
  // Injected as it is copied, so services it may ask for, such as the online service, the Apple
  // sign-in and the save's sync, are registered above it.
  Register<AuthenticationServiceProvider>(
      CopyAndInject<AuthenticationServiceProvider>(authenticationServiceTemplate));
  Register<IUserSupportService>(New<UserSupportServiceProvider>());
}

// The order sets who may use whom while waking: the tasks service can call on progression and
// cutscenes, but neither of them can call on it.
void OrviaBootstrap::RegisterStory() {
  using namespace Orvia::Services;
  using namespace Orvia::Services::Tasks;
  Register<ICutsceneService>(Copy<CutsceneServiceProvider>(cutsceneServiceTemplate));
  Register<IProgressionService>(New<ProgressionServiceProvider>());
  Register<ITasksService>(Copy<TasksServiceProvider>(tasksServiceTemplate));
}

// The analytics service has stood since RegisterAnalytics(), and here it gets the dispatchers that
// pass its events on. Game::Analytics() has to find it already, so this group can't move above
// that one.
void OrviaBootstrap::RegisterAnalyticsDispatchers() {
  const Ref<Services::IAnalytics> analytics = Vantu::Game::Analytics();
  analytics->AddDispatcher(Plain<PlatformAnalyticsDispatcher>());
  // The client and the version's text are both fetched here, once, as the dispatcher is made.
  analytics->AddDispatcher(Plain<AmplitudeAnalyticsDispatcher>(ProductAnalyticsClient::Get(),
                                                               ClientVersion::current().ToString()));
  analytics->AddDispatcher(Plain<FirebaseAnalyticsDispatcher>());
  // A component, unlike the three before it, so it lives under the services object and not in
  // _plainServices.
  analytics->AddDispatcher(New<FacebookAnalyticsDispatcher>());
  // Made once the four dispatchers are in place, so that an event tracked as it wakes misses none
  // of them.
  New<Orvia::AnalyticsTracker>();
}

// Nothing waits for them, and one that fails is done without.
void OrviaBootstrap::RegisterMiscSdks() {
  for (const Template& source : miscSdkTemplates) {
    // This CreateChild() names no type; the integration is then found by its interface, so a new
    // SDK needs a template in the list and no change here. Each root must carry an
    // ISdkIntegration, since the result of Get() is used at once. With an empty list nothing is
    // made.
    cachedServiceComponents->CreateChild(source)
        ->Object()
        ->Get<Orvia::Services::ISdkIntegration>()
        ->InitialiseSdk();
  }
}
