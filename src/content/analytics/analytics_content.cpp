/*
 * Registers the ad units as named assets, and fills in the attribution and ads components that go
 * on the objects passed in. The ads builders find their units by name, so a name registered here
 * must stay the same as the one loaded further down.
 */
#include "content/analytics/analytics_content.h"

#include "analytics/ads/ad_mob_ad_service_provider.h"
#include "analytics/ads/ad_start_up.h"
#include "analytics/attribution/apps_flyer_service_provider.h"
#include "analytics/diagnostics/bug_tracker_service.h"
#include "platform/device/content_folder.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_object.h"

namespace {

void RegisterAdUnit(std::string name, std::string id) {
  const AdUnit unit{Services::Ads::AdNetworks::Admob, Services::Devices::Platforms::Android, std::move(id)};
  // The factory keeps its own copies of the name and the unit, because the parameters are gone
  // once this function returns.
  Resources::Register<AdUnitAsset>(
      name, [name, unit] { return std::make_shared<AdUnitAsset>(name, std::vector{unit}); });
}

const ContentRegistration kAdUnits([] {
  // One id for all: the rewarded module holds a single advert, and different ids would evict each other.
  for (const char* name : {"Lives", "PrizeWheel", "AdGift"}) RegisterAdUnit(name, "rewarded");
  RegisterAdUnit("Victory", "interstitial");
  RegisterAdUnit("TestRewarded", "test-rewarded");
  RegisterAdUnit("TestInterstitial", "test-interstitial");
});

}  // namespace

void BuildAttributionService(Node root) {
  // If the file yields no document, an empty Json stands in for it and the provider is added all
  // the same.
  const Json settings = ContentFolder::ReadJson("data/analytics.json").value_or(Json());
  const auto provider = root->Add<Integrations::AppsFlyerSdk::AppsFlyerServiceProvider>();
  provider->_devKey = settings["attributionDevKey"].AsString();
  provider->_appleAppId = settings["attributionAppId"].AsString();
}

void BuildAdsService(Node root) {
  const auto provider = root->Add<AdMobAdServiceProvider>();
  provider->_testAdUnit = Resources::Load<AdUnitAsset>("TestRewarded");
  provider->_testInterstitialAdUnit = Resources::Load<AdUnitAsset>("TestInterstitial");
}

void AddAdsAndAttributionUpkeep(Node object) {
  // Both defaults are set before Attach, which takes over ownership and leaves the local pointer
  // empty, so nothing can be set through it afterwards.
  auto prewarmer = std::make_unique<Services::Advertisements::AdMobPrewarmer>();
  prewarmer->defaultInterstitial = Resources::Load<AdUnitAsset>("Victory");
  prewarmer->defaultRewarded = Resources::Load<AdUnitAsset>("Lives");
  object->Attach(std::move(prewarmer));
  object->Add<Integrations::AppsFlyerSdk::AppsFlyerUninstallTrackerInjector>();
  object->Add<PlayerReportConfigureOnly>();
}
