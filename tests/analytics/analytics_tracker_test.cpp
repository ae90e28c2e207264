// What the tracker reports that reaches past a single signal: redeals held back, facts about the player,
// purchases priced from the shop, and the continues that price the next one.
#include <gmock/gmock.h>

#include "content/screens/battle_screens.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "game/screens.h"
#include "messaging/signals/app.h"
#include "messaging/signals/battle.h"
#include "messaging/signals/economy.h"
#include "messaging/signals/online.h"
#include "platform/device/data_folder.h"
#include "platform/device/files.h"
#include "platform/input/input_feed.h"
#include "platform/scene/scenes.h"
#include "platform/services/local/local_analytics.h"
#include "platform/services/local/local_remote_config.h"
#include "platform/services/store.h"
#include "player/player.h"
#include "screens/battle/ui_panel_game_over.h"
#include "support/booted_game.h"

namespace {

namespace Game = Vantu::Game;
using testing::IsEmpty;
using testing::SizeIs;

LocalProductAnalytics& BackEnd() { return LocalProductAnalytics::Instance(); }

void BootAndConnect() {
  BootGame();
  StepSeconds(1);
}

// The last value the property was given; null when it never was.
Json UserProperty(std::string_view name) {
  Json value;
  for (const Json& call : BackEnd().CallsTo("SetUserProperty")) {
    if (call["name"].AsString() == name) value = call["value"];
  }
  return value;
}

TEST(AnalyticsTracker, RedealsWaitOutBlacklistedEventsAndGoWithAMutedOne) {
  ASSERT_TRUE(
      Files::Write(DataFolder::Path() / LocalRemoteConfig::kServerFile, R"({"EventBlacklist": "RATE_APP"})"));
  BootAndConnect();
  Hub::Publish(Signals::PlayerUsedRedeal{1, 0});
  Hub::Publish(Signals::PlayerUsedRedeal{2, 0});
  // The rating's event is blacklisted, so it does not release the two redeals, which stay held
  // back. The star rating is still recorded, since it is a property of the player and not an
  // event.
  Hub::Publish(Signals::PlayerRatedGame{4});
  EXPECT_THAT(BackEnd().Events("REDEALS"), IsEmpty());
  EXPECT_EQ(UserProperty("starRating"), Json(4));

  // EARNED_ENERGY is muted, so it is not sent itself, yet it releases the redeals: tallies 1 and 2
  // become one event of quantity 2.
  Hub::Publish(Signals::PlayerEarnedEnergy{1});
  EXPECT_THAT(BackEnd().Events("EARNED_ENERGY"), IsEmpty());
  const auto redeals = BackEnd().Events("REDEALS");
  ASSERT_THAT(redeals, SizeIs(1));
  EXPECT_EQ(redeals[0]["quantity"].AsInt(), 2);
}

TEST(AnalyticsTracker, TheAccountTheNameAndTheInstallAreFactsAboutThePlayer) {
  BootAndConnect();
  // Start-up's events are counted first, so that the check below shows that a login sets
  // properties and sends no event.
  const std::size_t events = BackEnd().CallsTo("Event").size();
  Hub::Publish(Signals::UserLoggedIn(Authentication::AuthMethods::Facebook, "A-17"));
  EXPECT_THAT(BackEnd().CallsTo("Event"), SizeIs(events));
  EXPECT_EQ(UserProperty("authMethod"), Json("Facebook"));
  EXPECT_EQ(UserProperty("aid"), Json("A-17"));
  EXPECT_EQ(UserProperty("displayName"), Json(Game::Player().DisplayName()));

  Hub::Publish(Signals::UserChangedPlayerName{"Wren"});
  EXPECT_EQ(UserProperty("displayName"), Json("Wren"));
  Game::Player().spendGold(1);
  // The property follows the lifetime total and not the 1 just spent.
  EXPECT_EQ(UserProperty("goldSpent"), Json(Game::Player().stats.lifetime.goldSpent));

  Hub::Publish(Signals::AppInstalled{"Facebook", "https://example.com/wood", ""});
  EXPECT_EQ(UserProperty("installUrl"), Json("https://example.com/wood"));
  // The property and the event word this differently: the first holds the text "null" and the
  // second "NA". The next install, with SPRING, replaces the property.
  EXPECT_EQ(UserProperty("promoCode"), Json("null"));
  EXPECT_EQ(BackEnd().Events("APP_INSTALL").at(0)["promoCode"].AsString(), "NA");
  Hub::Publish(Signals::AppInstalled{"Facebook", "https://example.com/wood", "SPRING"});
  EXPECT_EQ(UserProperty("promoCode"), Json("SPRING"));
}

TEST(AnalyticsTracker, APurchaseIsPricedByItsShopTierAndASaleCountsItsEarlierBuys) {
  BootAndConnect();
  // Three earlier buys are on record and 2 is expected below, so the count is not simply the
  // length of the list.
  Game::Player().purchases.salesPurchases = {
      {"spring", "gold_pouch"}, {"autumn", "gold_pouch"}, {"spring", "x"}};
  // It carries no price, so the 5.99 expected below has to come from the shop's tier 6.
  const StoreProduct pouch{.definition = {.id = "gold_pouch"},
                           .currencyCode = "USD",
                           .receipt = R"({"Store":"GooglePlay","Payload":"{}"})"};
  Hub::Publish(Signals::PlayerPurchasedProductOnSale{"spring", pouch, 120});
  EXPECT_EQ(BackEnd().Events("SALE_BUY").at(0)["occurence"].AsInt(), 2);

  // An id that the shop does not list and a receipt that cannot be read still make a purchase
  // event, with tier 0 and price 0.
  StoreProduct stranger = pouch;
  stranger.definition.id = "no_such_item";
  stranger.receipt = "not a receipt";
  Hub::Publish(Signals::PurchaseApproved{pouch});
  Hub::Publish(Signals::PurchaseApproved{stranger});
  const auto purchases = BackEnd().Events("PURCHASE_SUCCESS");
  ASSERT_THAT(purchases, SizeIs(2));
  EXPECT_EQ(purchases[0]["pricingTier"].AsInt(), 6);
  EXPECT_NEAR(purchases[0]["dollarGrossPrice"].AsDouble(), 5.99, 1e-6);
  EXPECT_LT(purchases[0]["dollarNetPrice"].AsDouble(), 5.99);
  EXPECT_EQ(purchases[0]["store"].AsString(), "GooglePlay");
  EXPECT_EQ(purchases[1]["pricingTier"].AsInt(), 0);
  // The fallback of -1 tells a price of 0 from a missing one.
  EXPECT_EQ(purchases[1]["dollarGrossPrice"].AsDouble(-1), 0);
}

// Through the game-over panel, as a player pays.
TEST(AnalyticsTracker, EachContinueOfOneAttemptCostsTheIncrementMore) {
  BootGame();
  Game::Player().ForceBattleIndex(5);
  Template("Battle", [](Node root) { BuildBattleHud(BuildBattleStage(root, "Underwood")); }).Instantiate();
  StepFrames(1);
  Vantu::Player& player = Game::Player();
  const auto& costs = Game::Config().Data().costs;
  // The purse is emptied and then given exactly the two prices. With a price of 60 and an
  // increment of 50 that would be 2 * 60 + 50 = 170, which pays 60 and then 110 and leaves 0; a
  // second continue at 60 would leave 50 over.
  player.spendGold(player.getGold());
  player.increaseGold(2 * costs.continueGold + costs.continueGoldIncrement);

  for (int paid = 0; paid < 2; ++paid) {
    Game::getUIPanel_GameOver()->show(0, 130, 1);
    // The tap goes to where the button is at that moment, so the panel is given time to open
    // first.
    StepSeconds(1.3f);
    InputFeed::Tap(Pointer::ScreenCentreOf(FindObject("Continue/Pay")));
    StepSeconds(1);
  }
  EXPECT_EQ(player.getGold(), 0);
  EXPECT_EQ(player.stats.currentBattleAttempt.continues, 2);
  const auto continues = BackEnd().Events("BATTLE_CONTINUE");
  ASSERT_THAT(continues, SizeIs(2));
  EXPECT_EQ(continues[1]["goldCost"].AsInt(), costs.continueGold + costs.continueGoldIncrement);
}

}  // namespace
