// The online services that start-up makes from templates, and the switches that go with them.

#include "content/online/online_features.h"
#include "core/extensions/text.h"
#include "core/storage/features.h"
#include "online/account/playfab_service_provider.h"
#include "online/internet/internet_service.h"
#include "online/notifications/orvia_notification_service.h"
#include "online/online_settings.h"
#include "online/social/social_platforms_service.h"
#include "online/surveys/survey_service_provider.h"
#include "online/surveys/user_survey_12traits.h"
#include "platform/scene/resources.h"
#include "platform/scene/template.h"
#include "platform/services/local/local_browser.h"

namespace {

using Orvia::Services::PlayFabServiceProvider;
using Orvia::Services::SurveyServiceProvider;
using Orvia::Services::Internet::InternetServiceProvider;
using Services::Notification::OrviaNotificationService;

// Registers the feature switches and a builder for each online service under the name of its
// template. Registering makes no service: a builder runs when its template is built, adds the
// provider to the root it is given, and fills it in from the shipped OnlineSettings or from
// feature flags. The flags are looked up by name, so they have to be registered before a builder
// that loads them runs. The survey builder also reaches beyond its root, as it has the local
// browser host the survey's page.
void BuildOnlineService(Node root) {
  root->Add<PlayFabServiceProvider>()->_titleId = OnlineSettings::Shipped().titleId;
}

void BuildInternetService(Node root) {
  root->Add<InternetServiceProvider>()->_simulateOffline =
      FeatureFlag::Load(OnlineFeatures::kSimulateOffline);
}

void BuildNotificationService(Node root) {
  const auto service = root->Add<OrviaNotificationService>();
  service->_smallIconId = OnlineSettings::Shipped().smallNotificationIcon;
  service->_largeIconId = OnlineSettings::Shipped().largeNotificationIcon;
}

void BuildSocialPlatformsService(Node root) {
  using enum SocialMedia::Platforms;
  const auto service = root->Add<SocialPlatformsServiceProvider>();
  // The flag is handed to the service and does not shorten the list below, so iBook gets its entry
  // either way.
  service->_supportAppleBooks = FeatureFlag::Load(OnlineFeatures::kAppleBooks);
  for (const auto platform : {Facebook, Instagram, Twitter, Apple, iBook}) {
    // The sprite names come from the enumerators: Facebook gives "social_facebook" and
    // "social_facebook_mono". Renaming an enumerator changes which pictures are looked up.
    const std::string icon = "social_" + Extensions::ToLower(EnumName(platform));
    service->_platformMetadata.push_back({platform, Sprite::Find(icon), Sprite::Find(icon + "_mono")});
  }
}

// One offer only: a reward link does not say which survey it is for, so it would complete them all.
void BuildSurveyService(Node root) {
  const OnlineSettings::Survey& settings = OnlineSettings::Shipped().survey;
  const auto service = root->Add<SurveyServiceProvider>();
  const auto offer = root->Add<UserSurvey12Traits>();
  offer->_id = settings.id;
  offer->_surveyUrl = settings.url;
  offer->_encodeSecretKey = settings.encodeKey;
  offer->_decodeSecretKey = settings.decodeKey;
  // Adding the offer to the root does not put it in the service's list, so it is entered here.
  service->_surveys = {offer};

  // The page is hosted with the same address and keys as the offer above. Both sides read them
  // from one settings object, which keeps them in step. The reward link is made with the literal
  // text "{token}" where the token belongs.
  LocalBrowser::Instance().HostSurvey({.address = settings.url,
                                       .playerIdKey = settings.encodeKey,
                                       .tokenKey = settings.decodeKey,
                                       .rewardLink = UserSurvey12Traits::RewardLink("{token}")});
}

const ContentRegistration kOnlineServices([] {
  // The second argument is the state that each feature is registered with: linked accounts and
  // Apple Books on, the other two off.
  FeatureAsset::Register(OnlineFeatures::kLinkedAccounts, true);
  FeatureAsset::Register(OnlineFeatures::kSkipLoginForNewPlayers, false);
  FeatureAsset::Register(OnlineFeatures::kSimulateOffline, false);
  FeatureAsset::Register(OnlineFeatures::kAppleBooks, true);

  Template::Register(PlayFabServiceProvider::kTemplate, BuildOnlineService);
  Template::Register(InternetServiceProvider::kTemplate, BuildInternetService);
  Template::Register(OrviaNotificationService::kTemplate, BuildNotificationService);
  Template::Register(SocialPlatformsServiceProvider::kTemplate, BuildSocialPlatformsService);
  Template::Register(SurveyServiceProvider::kTemplate, BuildSurveyService);
});

}  // namespace
