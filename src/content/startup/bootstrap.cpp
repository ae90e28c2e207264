// The object that starts the game, and what each service is made from.

#include "audio/audio_service.h"
#include "content/analytics/analytics_content.h"
#include "content/shop/shop.h"
#include "core/pooling/template_pooling.h"
#include "economy/prize_wheel/prize_wheel_service.h"
#include "game/creatures/creature_collection_asset.h"
#include "game/device/haptic_service.h"
#include "game/localisation/localisation_service.h"
#include "game/save/save_game_service_provider.h"
#include "online/account/authentication_service.h"
#include "online/account/playfab_service_provider.h"
#include "online/internet/internet_service.h"
#include "online/notifications/orvia_notification_service.h"
#include "online/social/social_platforms_service.h"
#include "online/surveys/survey_service_provider.h"
#include "platform/device/translations.h"
#include "platform/scene/resources.h"
#include "startup/orvia_bootstrap.h"
#include "tasks/cutscenes/cutscene_service.h"
#include "tasks/tasks_service.h"

namespace {

using namespace Orvia::Services;

// For a provider that needs no setting up.
template <class Provider>
Template Bare(std::string name) {
  // The provider's type is fixed by the template argument, so the lambda needs to capture nothing.
  // The provider is added when the template is built, not here.
  return Template(std::move(name), [](Node root) { root->Add<Provider>(); });
}

// The game speaks whichever languages have a folder of texts.
void BuildLanguageService(Node root) {
  // Added first, so that the loop can append to its list directly. The languages keep the order in
  // which Translations lists them.
  const auto service = root->Add<Language::LanguageServiceProvider>();
  for (const Translations::Language& translation : Translations::Languages()) {
    Services::Language::LanguageDefinition language;
    // A folder whose code cannot be parsed is passed over, and the rest are still read. One odd
    // folder therefore costs the game that language and not the whole service.
    if (!Services::Language::LanguageDefinition::TryParse(translation.code, language)) continue;
    // Set after parsing, since TryParse fills in the definition. The name comes from the
    // translation and not from the code.
    language.name = translation.name;
    service->_supportedLanguages.push_back(language);
  }
}

void BuildSaveService(Node root) {
  // The flag is looked up by this text, so it has to match the flag's own name exactly.
  root->Add<SaveGameServiceProvider>()->_debugDisableSaving = FeatureFlag::Load("Debug Disable Saving");
}

// Hands over recipes, in three forms: Bare for a provider that is only added, a Template around a
// builder for one that needs setting up, and Template::Load for one registered elsewhere under a
// name. A service that comes to need settings moves from the first form to the second.
void ChooseServices(OrviaBootstrap& bootstrap) {
  bootstrap.hapticService = Bare<DeviceHapticService>("Haptics");
  bootstrap.langaugeService = Template("Language", BuildLanguageService);
  bootstrap.localisationService = Bare<TableLocalisationServiceProvider>("Localisation");
  // Loaded by a plain text, where most of the others use the provider's own constant. Renaming the
  // template means changing it here by hand.
  bootstrap.cardService = Template::Load("CardServiceProvider");
  bootstrap.saveGameServiceTemplate = Template("SaveGame", BuildSaveService);
  bootstrap.audioServiceTemplate = Template::Load(Services::AudioService::kTemplate);
  // This builder and the next two are declared in shop.h, which keeps the details of the store out
  // of the bootstrap.
  bootstrap.storePurchasingServiceTemplate = Template("Purchasing", BuildPurchasingService);
  bootstrap.pricingServiceTemplate = Template("Pricing", BuildPricingService);
  bootstrap.salesServiceTemplate = Template("Sales", BuildSalesService);
  bootstrap.appsFlyerServiceTemplate = Template("Attribution", BuildAttributionService);
  bootstrap.adMobServiceTemplate = Template("Ads", BuildAdsService);
  bootstrap.notificationServiceTemplate =
      Template::Load(Services::Notification::OrviaNotificationService::kTemplate);
  bootstrap.socialPlatformsService = Template::Load(SocialPlatformsServiceProvider::kTemplate);
  bootstrap.internetServiceTemplate = Template::Load(Internet::InternetServiceProvider::kTemplate);
  bootstrap.playFabServiceTemplate = Template::Load(PlayFabServiceProvider::kTemplate);
  bootstrap.authenticationServiceTemplate =
      Bare<Services::Authentication::AuthenticationServiceProvider>("Authentication");
  bootstrap.cutsceneServiceTemplate = Template::Load(CutsceneServiceProvider::kTemplate);
  bootstrap.tasksServiceTemplate = Template::Load(Orvia::Services::Tasks::TasksServiceProvider::kTemplate);
  bootstrap.prizeWheelService = Template::Load(PrizeWheel::PrizeWheelService::kTemplate);
  bootstrap.surveyServiceTemplate = Template::Load(SurveyServiceProvider::kTemplate);
}

// The victory screen and the icon are both looked up by name during this call, so they must be
// registered by the time the bootstrap is built. The asset is written out by type because
// make_shared cannot take a bare braced list.
auto QuestType(Orvia::QuestTypes type, std::string_view victoryScreen, std::string_view icon) {
  return std::make_shared<Orvia::QuestTypeAsset>(
      Orvia::QuestTypeAsset{type, Template::Load(victoryScreen), Sprite::Find(icon)});
}

// Fills in the whole bootstrap before it adds the two lifecycle components at the end, which hold
// on to it.
void BuildBootstrap(Node root) {
  const auto bootstrap = root->Add<OrviaBootstrap>();
  // Each kind of quest brings its own victory screen and icon. A new kind needs an entry here.
  bootstrap->config.questTypes = {QuestType(Orvia::QuestTypes::Page, "VictoryScreen_Page", "page"),
                                  QuestType(Orvia::QuestTypes::Prize, "VictoryScreen_Prize", "coin")};
  // The same key under which the creature catalogue registers itself, so the two texts must change
  // together.
  bootstrap->creatures = Resources::Load<CreatureCollectionAsset>("Data/Creatures/Creatures");
  // Asks for the pool by name and creates it if there is none yet, so it does not matter who asks
  // first.
  bootstrap->itemPool = TemplatePooling::GetOrCreate("Items");
  bootstrap->persistentCanvasTemplate = Template::Load("UIMasterCanvas");
  ChooseServices(*bootstrap);

  // Both components point at the same bootstrap, so the beginning and the end of the lifecycle
  // reach one object.
  root->Add<AppLifecycleBegin>()->lifecycle = bootstrap;
  root->Add<AppLifecycleEnd>()->lifecycle = bootstrap;
}

// Registers the builder under a name. The function itself runs when that template is built.
const ContentRegistration kBootstrap([] { Template::Register("BOOTSTRAP", BuildBootstrap); });

}  // namespace
