/*
 * Boots the game with local back ends, tracks events directly or publishes the signals that the
 * tracker turns into events, and reads back what arrived. An event passes the service's filters
 * and then goes to its dispatchers, which differ in the fields and the form that they send.
 * Start-up sends events of its own, so the tests look events up by name or compare the tail of the
 * list. What start-up must find, such as server settings or a campaign, is set before the boot.
 */
#include <gmock/gmock.h>

#include "analytics/analytics_service.h"
#include "analytics/attribution/apps_flyer_service_provider.h"
#include "analytics/attribution/attribution_service.h"
#include "analytics/diagnostics/bug_tracker_service.h"
#include "analytics/diagnostics/onboarding_service.h"
#include "analytics/dispatchers/amplitude_analytics_dispatcher.h"
#include "analytics/events/battle_events.h"
#include "analytics/events/events.h"
#include "analytics/purchase_receipt_parser.h"
#include "game/run.h"
#include "messaging/signals/app.h"
#include "messaging/signals/battle.h"
#include "messaging/signals/economy.h"
#include "messaging/signals/map.h"
#include "online/links/deep_linking_service.h"
#include "platform/device/content_folder.h"
#include "platform/device/data_folder.h"
#include "platform/services/local/local_analytics.h"
#include "platform/services/local/local_remote_config.h"
#include "platform/services/store.h"
#include "player/player.h"
#include "support/booted_game.h"
#include "support/log_capture.h"

namespace {

namespace Events = Analytics::Events;
using Framework::Service;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

void BootAndConnect() {
  BootGame();
  StepSeconds(1);
}

void Track(AnalyticsEvent&& event) { Vantu::Game::Analytics()->TrackEvent(event); }

LocalProductAnalytics& ProductBackEnd() { return LocalProductAnalytics::Instance(); }

// Text inside text inside text: the purchase is a string in the payload, which is itself a string
// in the receipt, so reading it takes three parses.
std::string Receipt(std::string_view store, std::string_view signature) {
  const Json purchase = Json::Object{{"purchaseTime", 1'500'000'000'000}, {"purchaseState", 0}};
  const Json payload = Json::Object{{"json", purchase.Text()}, {"signature", signature}};
  return Json(Json::Object{{"Store", store}, {"Payload", payload.Text()}}).Text();
}

TEST(Analytics, EveryBackEndGetsAnEventInItsOwnForm) {
  BootAndConnect();
  Track(Events::BattleWonEvent({.attempts = 2}, 50, 6, 130, 80));

  const Json whole = ProductBackEnd().Events("BATTLE_WON").at(0);
  EXPECT_EQ(whole.Size(), 17);
  EXPECT_EQ(whole["coins"].AsInt(-1), Vantu::Game::Player().getGold());
  EXPECT_EQ(whole["team_hearts"].AsString(), "none");
  // Attribution gets its values as text, so 2 attempts arrive as a string.
  EXPECT_EQ(LocalAttribution::Instance().Events("BATTLE_WON").at(0)["battleAttempts"], Json("2"));

  const Json trimmed = LocalCustomEvents::Instance().Events("BATTLE_WON").at(0);
  // This back end gets 10 fields instead of 17; the start health is among those dropped.
  EXPECT_EQ(trimmed.Size(), 10);
  EXPECT_FALSE(trimmed.Contains("playerStartHealth"));
  EXPECT_TRUE(trimmed.Contains("team_spades"));
}

TEST(Analytics, MutedAndBlacklistedEventsAreNotSentAndOneFailingBackEndStopsNoOther) {
  // Written before the boot so that start-up finds it. The entry for REDEALS follows a space, and
  // the checks below expect that event to be announced and sent all the same.
  ASSERT_TRUE(Files::Write(DataFolder::Path() / LocalRemoteConfig::kServerFile,
                           R"({"EventBlacklist": "RATE_APP, REDEALS"})"));
  BootAndConnect();
  LocalAttribution::Instance().SetCondition(ServiceCondition::Failing);
  std::vector<std::string> announced;
  Vantu::Game::Analytics()->AnyEventTracked +=
      [&](const AnalyticsEvent& event) { announced.push_back(event.eventName); };

  const LogCapture log;
  Track(Events::UserRatedApp(5));
  Track(Events::EarnedEnergy(1));
  Track(Events::RedealsEvent(3));
  // The blacklisted RATE_APP is stopped before the announcement, while the muted EARNED_ENERGY is
  // announced and then not sent.
  EXPECT_THAT(announced, ElementsAre("EARNED_ENERGY", "REDEALS"));
  EXPECT_THAT(ProductBackEnd().Events("RATE_APP"), IsEmpty());
  EXPECT_THAT(ProductBackEnd().Events("EARNED_ENERGY"), IsEmpty());
  EXPECT_THAT(ProductBackEnd().Events("REDEALS"), SizeIs(1));
  // Attribution fails for REDEALS, the one event of the three that goes out, and the product back
  // end still gets it.
  EXPECT_EQ(log.Count("Unexpected error in dispatcher"), 1);
}

TEST(Analytics, TheApiKeyComesFromItsSettingAndIsNeverWrittenDown) {
  const LogCapture log;
  BootAndConnect();
  const auto key = ContentFolder::ReadJson("data/analytics.json").value()["amplitudeApiKey"].AsString();
  // Stops here if the key was not read, as the searches below would then prove nothing.
  ASSERT_THAT(key, SizeIs(32));
  EXPECT_EQ(log.Count(key), 0);
  for (const auto& call : ProductBackEnd().Calls())
    EXPECT_THAT(call.details.Text(), Not(testing::HasSubstr(key)));

  // Keeps the key that it is initialised with. Nothing is called on the dispatcher below, so the
  // key must be handed over in its constructor.
  struct KeyCatcher : ProductAnalyticsClient {
    void SetLogging(bool) override {}
    void SetSessionEvents(bool) override {}
    void Initialise(const std::string& apiKey) override { given = apiKey; }
    void SetUserProperty(const std::string&, const Json&) override {}
    void LogEvent(const std::string&, const Json::Object&) override {}
    void LogRevenue(const RevenueRecord&) override {}
    std::string DeviceId() override { return {}; }
    std::string given;
  } client;
  const AmplitudeAnalyticsDispatcher dispatcher(client, "1.0.0");
  EXPECT_EQ(client.given, key);
}

TEST(Analytics, APurchaseIsRevenueOnlyWithAReadableReceipt) {
  BootAndConnect();
  StoreProduct product{.definition = {.id = "pouch"}, .price = 4.99, .currencyCode = "EUR"};
  // The receipt alone changes between the rounds: a blank signature, a store of another name,
  // broken text, then a known store with a signature. A single revenue call is expected from the
  // four.
  for (const auto& receipt : {Receipt("GooglePlay", " "), Receipt("Elsewhere", "seal"), std::string("]["),
                              Receipt("com.android.vending", "seal")}) {
    product.receipt = receipt;
    Track(Events::PurchasedEvent(product, 5, 4.99f, 4, "GooglePlay"));
  }
  EXPECT_THAT(ProductBackEnd().CallsTo("LogRevenue"), SizeIs(1));
  EXPECT_EQ(LocalAttribution::Instance().Events("af_purchase").at(0).Text(),
            R"({"af_currency":"EUR","af_revenue":"4.99","af_quantity":"1"})");
}

// Names in the order of sending, which a lookup by event name cannot show.
std::vector<std::string> Delivered() {
  std::vector<std::string> names;
  for (const Json& call : ProductBackEnd().CallsTo("Event")) names.push_back(call["name"].AsString());
  return names;
}

TEST(AnalyticsTracker, RedealsGoOutAsOneEventAfterTheNextOther) {
  BootAndConnect();
  Vantu::Player& player = Vantu::Game::Player();
  // The tracker holds these three back and sends them as one REDEALS of quantity 3, just after the
  // next event that goes out.
  for (int tally = 1; tally <= 3; ++tally) Hub::Publish(Signals::PlayerUsedRedeal{tally, 0});
  Hub::Publish(Signals::PlayerUsedSpecial{&player, nullptr});
  Hub::Publish(Signals::PlayerBattleEnd(false, &player, 2, nullptr));
  EXPECT_THAT(ProductBackEnd().Events("REDEALS"), IsEmpty());  // neither sends an event

  Hub::Publish(Signals::PlayerBattleEnd(true, &player, 2, nullptr));
  Hub::Publish(Signals::LevelTransitioned{"GlimmerdeepMap", 1.5f});
  const auto names = Delivered();
  const auto won = std::ranges::find(names, "BATTLE_WON");
  ASSERT_NE(won, names.end());
  // Compared from the win on, because start-up has sent events of its own.
  EXPECT_THAT(std::vector(won, names.end()), ElementsAre("BATTLE_WON", "REDEALS", "LEVEL_TRANSITION"));
  EXPECT_EQ(ProductBackEnd().Events("REDEALS").at(0)["quantity"].AsInt(), 3);
  const Json battle = ProductBackEnd().Events("BATTLE_WON").at(0);
  EXPECT_EQ(battle["specialsUsed"].AsInt(), 1);
  EXPECT_EQ(ProductBackEnd().Events("LEVEL_TRANSITION").at(0)["to"].AsString(), "GlimmerdeepMap");
  EXPECT_THAT(ProductBackEnd().Events("LAUNCH_GAME"), SizeIs(1));
}

TEST(AnalyticsTracker, CountsEachContinueSoThatTheNextCostsMoreAndTheWinReportsThem) {
  BootAndConnect();
  Vantu::Player& player = Vantu::Game::Player();
  // The tracker adds 1 to the attempt's continues for each signal, so two signals leave 2, which
  // the win then reports.
  for (const int gold : {60, 110}) Hub::Publish(Signals::PlayerBattleContinued(gold, &player, 2, nullptr));
  EXPECT_EQ(player.stats.currentBattleAttempt.continues, 2);

  Hub::Publish(Signals::PlayerBattleEnd(true, &player, 2, nullptr));
  const auto continues = ProductBackEnd().Events("BATTLE_CONTINUE");
  ASSERT_THAT(continues, SizeIs(2));
  EXPECT_EQ(continues[1]["goldCost"].AsInt(), 110);
  EXPECT_EQ(ProductBackEnd().Events("BATTLE_WON").at(0)["continuesUsed"].AsInt(), 2);
}

TEST(AnalyticsTracker, NamesATaskWithItsPrefixAndCountsMinutesLeftOfASaleTowardZero) {
  BootAndConnect();
  Hub::Publish(Signals::PlayerCompletedTask(1, "TASK_REPAIRSHED", 0, "REPAIRSHED_A", 20));
  EXPECT_EQ(ProductBackEnd().Events("TASK_COMPLETE").at(0)["taskName"].AsString(), "TASK_REPAIRSHED");

  const StoreProduct product{.definition = {.id = "pouch"}};
  // 119 / 60 gives 1 and -59 / 60 gives 0; rounding down would turn the second into -1.
  for (const std::int64_t seconds : {119, -59}) {
    Hub::Publish(Signals::PlayerPurchasedProductOnSale{"teaparty", product, seconds});
  }
  const auto sales = ProductBackEnd().Events("SALE_BUY");
  ASSERT_THAT(sales, SizeIs(2));
  EXPECT_EQ(sales[0]["remainingMinutes"].AsInt(), 1);
  EXPECT_EQ(sales[1]["remainingMinutes"].AsInt(), 0);
  EXPECT_EQ(sales[0]["itemId"].AsString(), "pouch");
}

TEST(PurchaseReceiptParser, TellsAnUnknownStoreFromNoReceipt) {
  std::optional<std::string> store;
  // Both calls return false, so the caller has to look at the store: a receipt with a blank store
  // gives "unknown", and text that is no receipt clears the value left by the call before.
  EXPECT_FALSE(PurchaseReceiptParser::TryParseStore(Receipt(" ", "seal"), store));
  EXPECT_EQ(store, "unknown");
  EXPECT_FALSE(PurchaseReceiptParser::TryParseStore("no receipt", store));
  EXPECT_EQ(store, std::nullopt);
}

TEST(Analytics, BugReportsAreLimitedAndOnboardingStepsNumbered) {
  BootAndConnect();
  // The limit is 2 for each id: two of the three leaks and the one draught make 3.
  for (const char* id : {"Leak", "Leak", "Leak", "Draught"}) {
    Service::Get<Services::BugTracking::IBugTrackerService>()->ReportBug(id, "", 2);
  }
  EXPECT_THAT(ProductBackEnd().Events("POTENTIAL_BUG"), SizeIs(3));

  Service::Get<IOnboardingService>()->Record("Open letter");
  const auto steps = ProductBackEnd().Events("ONBOARDING");
  EXPECT_EQ(steps.back()["step"].AsString(), "OPEN_LETTER");
  // Steps are numbered from 1 in order of recording, so the newest carries the number of steps so
  // far, start-up's included.
  EXPECT_EQ(steps.back()["index"].AsInt(), std::ssize(steps));
}

// Throws on every dispatch. As a component it sits on an object, whose name the error can give.
class RefusingBackEnd final : public Component, public IAnalyticsDispatcher {
 public:
  void Dispatch(const AnalyticsEvent&) override { throw std::runtime_error("refused"); }
};

TEST(Analytics, ABackEndInTheSceneIsNamedByItsObjectWhenItFails) {
  BootAndConnect();
  const Ref<RefusingBackEnd> backEnd = SceneObject::Create("Ledger")->Add<RefusingBackEnd>();
  Vantu::Game::Analytics()->AddDispatcher(backEnd);
  const LogCapture log;
  Track(Events::UserRatedApp(5));
  EXPECT_EQ(log.Count("Unexpected error in dispatcher 'Ledger ("), 1);
}

TEST(Attribution, AReportNamesTheCampaignAndOpensItsLink) {
  LocalAttribution::Instance().SetCampaign(
      {{"campaign", "spring"}, {"link", ""}, {"af_deeplink", "orviasorvane://hello"}});
  BootAndConnect();
  std::string campaign;
  Service::Get<Services::Attribution::IAttributionService>()->SubscribeAttribution(
      [&](const Services::Attribution::UserAttribution& attribution) { campaign = attribution.campaign; });
  // No step since subscribing: a late subscriber is told at once of the attribution already known.
  EXPECT_EQ(campaign, "spring");
  EXPECT_THAT(Service::Get<Services::DeepLinking::IDeepLinkingService>()->DeepLinks(), SizeIs(1));
}

TEST(Attribution, AReportThatSaysNothingIsAFailedRead) {
  BootAndConnect();
  auto* provider = dynamic_cast<Integrations::AppsFlyerSdk::AppsFlyerServiceProvider*>(
      &*Service::Get<Integrations::AppsFlyerSdk::IAppsFlyerService>());
  ASSERT_NE(provider, nullptr);
  // The readable report comes last, because the checks after the loop look at the state that it
  // leaves. The last two both say that this is no first launch, but only the one with a campaign
  // reads.
  const struct {
    std::string report;
    bool reads;
  } cases[] = {{"{}", false},
               {"nonsense", false},
               {R"({"is_first_launch": false, "link": ""})", false},
               {R"({"is_first_launch": false, "campaign": "spring"})", true}};
  for (const auto& [report, reads] : cases) {
    SCOPED_TRACE(report);
    const LogCapture log;
    provider->onConversionDataSuccess(report);
    // The install's own report, until one reads.
    EXPECT_EQ(provider->UserAttribution().firstLaunch, !reads);
    EXPECT_EQ(log.Count("unable to parse attribution response"), reads ? 0 : 2);
  }
  EXPECT_EQ(provider->UserAttribution().campaign, "spring");
  EXPECT_FALSE(provider->UserAttribution().firstLaunch);
  // The report gave no install time, which reads as the earliest time there is.
  EXPECT_EQ(provider->UserAttribution().installTimestamp, UtcTime::min());
}

}  // namespace
