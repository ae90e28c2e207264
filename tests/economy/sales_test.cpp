/*
 * Checks how sales start, end, survive a restart and reach the cloud. A sale starts when the shop
 * is opened, when its calendar dates and battle are met, or by a direct call, and its end is kept
 * in the player's "sale" timer. A second SalesService added to the scene plays the part of the
 * next run, and must take up that timer rather than begin anew. The advert, the shop and the save
 * are then compared against the same end.
 */
#include "economy/sales/sale_signals.h"
#include "economy/sales/sales_service.h"
#include "economy/sales/ui_sale_advert_screen.h"
#include "economy/shopping.h"
#include "game/save/save_game_service_provider.h"
#include "messaging/signals/map.h"
#include "platform/widgets/graphics/label.h"

namespace {

using namespace std::chrono;
using Services::Sales::SalesService;

class SalesTest : public Shopping {
 protected:
  static Ref<SalesService> Sales() { return FindFirst<SalesService>(); }
  // An empty string stands for no sale, so a test can compare the state in one step.
  static std::string Running() { return Sales()->ActiveSale() ? Sales()->ActiveSale()->saleId : ""; }
};

TEST_F(SalesTest, OpeningTheShopStartsASaleThatOnePurchaseEnds) {
  Boot(8);
  StepSeconds(2);
  EXPECT_EQ(Running(), "");

  OpenShop();
  EXPECT_EQ(Running(), "teaparty");
  // While the sale runs, the first shelf holds the sale's product in place of the usual
  // gold_purse.
  EXPECT_EQ(Shop()->_buttons[0]->Product->definition.id, "sale_purse");
  Buy(0);
  EXPECT_EQ(Running(), "");
  EXPECT_FALSE(Player().hasTimer("sale"));

  OpenShop();
  EXPECT_EQ(Shop()->_buttons[0]->Product->definition.id, "gold_purse");
}

TEST_F(SalesTest, ASaleKeepsItsEndAndNeverComesBack) {
  Boot(8);
  int beginnings = 0;
  Hub::Subscribe<Signals::PlayerSaleBegin>([&] { ++beginnings; });
  // The id is matched whatever its case: the sale started here is the one reported as "teaparty".
  ASSERT_TRUE(Sales()->TryTriggerSale("TeaParty"));
  const std::int64_t end = Player().getTimerZeroTime("sale");

  // A second service finds the save as the next run would.
  Sales()->TestEndSale();
  // The sale lasts 24 hours, so it still runs at 23 and is over at 25.
  WallClock::Simulate(kBootTime + hours(23));
  const auto nextRun = SceneObject::Create("Sales")->Add<SalesService>();
  StepFrames(1);
  EXPECT_TRUE(nextRun->ActiveSale());
  EXPECT_EQ(Player().getTimerZeroTime("sale").Seconds(), end);
  // Taking up a running sale does not announce it a second time.
  EXPECT_EQ(beginnings, 1);

  WallClock::Simulate(kBootTime + hours(25));
  StepFrames(1);
  EXPECT_FALSE(nextRun->ActiveSale());
  EXPECT_FALSE(nextRun->TryTriggerSale("teaparty"));
}

TEST_F(SalesTest, AClockPutBackEndsASaleRatherThanStretchingIt) {
  Boot(8);
  ASSERT_TRUE(Sales()->TryTriggerSale("TeaParty"));
  const std::int64_t end = Player().getTimerZeroTime("sale").Seconds();
  WallClock::Simulate(kBootTime + hours(1));
  StepFrames(1);

  // Three days back, the old end would lie more than three days ahead. The sale stops instead, and
  // cannot be started again while the clock is behind.
  WallClock::Simulate(kBootTime - hours(72));
  StepFrames(1);
  EXPECT_EQ(Running(), "");
  EXPECT_FALSE(Sales()->TryTriggerSale("teaparty"));

  WallClock::Simulate(kBootTime + hours(2));
  EXPECT_TRUE(Sales()->TryTriggerSale("teaparty"));
  // Started again once the clock is right, it keeps the first end and gains no time.
  EXPECT_EQ(Player().getTimerZeroTime("sale").Seconds(), end);
}

// The game's advert sends the player to the shop; one that sells a pack itself sends what it sold to the
// cloud, with the sale's record of it, before the store hears that it is settled.
TEST_F(SalesTest, WhatAnAdvertSellsGoesToTheCloudWithTheSalesRecordOfIt) {
  Boot(8);
  // Opening the shop is what starts the sale; the shop is then hidden so that the advert does the
  // selling.
  OpenShop();
  Shop()->hide();
  ASSERT_EQ(Running(), "teaparty");
  Sales()->ShowAdvert("teaparty");
  const auto advert = FindFirst<UISaleAdvertScreen>();
  ASSERT_TRUE(advert);
  // One of the shop's shelves, which the shop no longer hears, is the advert's buy button.
  const Ref<UIIAPButton> pack = Shop()->_buttons[0];
  // Without this the shop's own handler would answer the press as well.
  pack->Pressed.Clear();
  advert->_buyButton = pack;
  // Switched off and on so that the advert starts listening to the button it has just been given.
  advert->SetEnabled(false);
  advert->SetEnabled(true);

  const Uploads uploads;
  const int before = Player().getGold();
  pack->Pressed(*pack);
  AnswerSheet(LocalStore::kBuy);
  const int bought = before + Services::Purchasing::GoldIn(*pack->Product);
  // The pack must hold gold, or the checks on the balance below would prove nothing.
  ASSERT_GT(bought, before);
  EXPECT_EQ(Player().getGold(), bought);
  EXPECT_TRUE(uploads.SentBeforeSettling(bought));
  ASSERT_FALSE(uploads.copies.empty());
  const auto& sold = uploads.copies.back().salesPurchases;
  ASSERT_EQ(sold.size(), 1U);
  EXPECT_EQ(sold[0].saleId, "teaparty");
  EXPECT_EQ(sold[0].productId, pack->Product->definition.id);
  EXPECT_EQ(uploads.copies.back().gold, bought);
}

TEST_F(SalesTest, ACalendarSaleStartsByItselfAndItsAdvertLeadsToTheShop) {
  WallClock::Simulate(sys_days(December / 24 / 2026));
  Boot(11);
  StepSeconds(2);
  EXPECT_EQ(Running(), "");
  // The date already fits at battle 11; the sale waits for index 12.
  Player().ForceBattleIndex(12);
  StepSeconds(2);
  EXPECT_EQ(Running(), "midwinter");

  Hub::Publish(Signals::PlayerMapEnter{});
  StepSeconds(1);
  FindFirst<UISaleAdvertScreen>()->_closeButton->Click();
  StepSeconds(1);
  EXPECT_TRUE(Shop()->isVisible());

  // The advert has been seen, so entering the map again does not bring it back.
  Hub::Publish(Signals::PlayerMapEnter{});
  EXPECT_FALSE(FindFirst<UISaleAdvertScreen>());
}

TEST_F(SalesTest, ARemoteSaleRunsButIsNotFoundById) {
  WallClock::Simulate(sys_days(May / 2 / 2027));
  Boot(12);
  StepSeconds(2);
  EXPECT_EQ(Running(), "mayfair");
  // The sale that is running is therefore to be had from ActiveSale, not by looking up its id.
  EXPECT_FALSE(SalesService::FindSaleById("mayfair"));
}

// The player meets one sale first: at the calendar's midwinter, or by looking into the shop.
struct FirstSale {
  const char* id;
  // In seconds: 172800 is 48 hours and 86400 is 24.
  std::int64_t length;
};

void PrintTo(const FirstSale& sale, std::ostream* out) { *out << sale.id; }

class OneSale : public SalesTest, public testing::WithParamInterface<FirstSale> {
 protected:
  // What a countdown of the sale says, in seconds.
  static std::int64_t SecondsShown(Node within) {
    const std::string text = within->FindDescendant("SaleBanner")->FindDescendant("Time")->Get<Label>()->text;
    int hours = 0, minutes = 0, seconds = 0;
    // All three numbers must be read: "47h 59m 58s" gives 172798 seconds.
    EXPECT_EQ(std::sscanf(text.c_str(), "%dh %dm %ds", &hours, &minutes, &seconds), 3) << text;
    return hours * 3600 + minutes * 60 + seconds;
  }
  static std::int64_t SecondsLeft(std::int64_t end) {
    // Measured on the local clock, the one the sale's end is compared with here.
    return end - EpochTimestamp(WallClock::Local()).Seconds();
  }
  static std::int64_t LengthSaved() {
    // The player is written into the save data first, or the lengths read below could be out of
    // date. A result of -1 means that no length is stored for the sale.
    Player().savePlayerData(false);
    const auto& lengths =
        Framework::Service::Get<Services::ISaveGameService>()->SaveData()->player->timerLengths;
    const auto sale = std::ranges::find(lengths, "sale", &Orvia::PlayerSaveData::TimerLength::id);
    return sale == lengths.end() ? -1 : sale->seconds;
  }
};

TEST_P(OneSale, HasOneEndInTheAdvertTheShopAndTheNextRun) {
  const FirstSale first = GetParam();
  WallClock::Simulate(sys_days(December / 24 / 2026));
  Boot(11);
  StepSeconds(2);
  // Midwinter does not start at battle 11, which leaves room for the shop's sale to come first.
  if (first.id == std::string_view("teaparty")) {
    OpenShop();
    Shop()->hide();
  }
  Player().ForceBattleIndex(16);  // Midwinter's advert is due now, whatever runs.
  StepSeconds(2);
  ASSERT_EQ(Running(), first.id);
  const std::int64_t end = Player().getTimerZeroTime("sale").Seconds();
  EXPECT_NEAR(SecondsLeft(end), first.length, 5);

  Hub::Publish(Signals::PlayerMapEnter{});
  StepSeconds(1);
  const auto advert = FindFirst<UISaleAdvertScreen>();
  ASSERT_TRUE(advert);
  EXPECT_NEAR(SecondsShown(advert->Object()), SecondsLeft(end), 1);
  advert->_closeButton->Click();
  StepSeconds(1);
  ASSERT_TRUE(Shop()->isVisible());
  EXPECT_NEAR(SecondsShown(Shop()->Object()), SecondsLeft(end), 1);
  EXPECT_EQ(Running(), first.id);
  // One entry in the log shows that the other sale did not start alongside the first.
  EXPECT_EQ(Player().stats.engagementLog.sales.size(), 1U);
  EXPECT_EQ(LengthSaved(), first.length);

  // Another device's copy, further on, never met the sale, and is taken up: the sale on show keeps its end.
  const auto& saves = Framework::Service::Get<Services::ISaveGameService>();
  auto cloud = *saves->SaveData();
  // Copying the save data copies only the pointer to the player. Without a player of its own, the
  // edits below would change the local save too.
  cloud.player = std::make_shared<Orvia::PlayerSaveData>(*cloud.player);
  cloud.player->saveHistory = {};
  // A higher battle index makes the copy the one further on, and so the one to be taken up.
  cloud.player->battleIndex += 1;
  cloud.player->engagementLog.sales.clear();
  std::erase_if(cloud.player->timers, [](const auto& timer) { return timer.id == "sale"; });
  ASSERT_TRUE(saves->LoadRemote(Orvia::Services::SaveGameServiceProvider::ToJson(cloud)));
  // If the copy were turned down, the local sale would simply still be there and the checks that
  // follow would pass for nothing.
  ASSERT_EQ(saves->SaveData()->player->battleIndex, cloud.player->battleIndex)
      << "The cloud's copy was not taken up";
  StepFrames(1);
  EXPECT_EQ(Running(), first.id);
  EXPECT_EQ(Player().getTimerZeroTime("sale").Seconds(), end);

  // The next run finds the same sale, with the same end.
  Sales()->TestEndSale();
  // The first service has dropped its sale, so this one can learn of it only from what the player
  // holds.
  const auto nextRun = SceneObject::Create("Sales")->Add<SalesService>();
  StepFrames(1);
  ASSERT_TRUE(nextRun->ActiveSale());
  EXPECT_EQ(nextRun->ActiveSale()->saleId, first.id);
  EXPECT_EQ(Player().getTimerZeroTime("sale").Seconds(), end);
  EXPECT_EQ(LengthSaved(), first.length);
}

INSTANTIATE_TEST_SUITE_P(Sales, OneSale,
                         testing::Values(FirstSale{"midwinter", 172800}, FirstSale{"teaparty", 86400}),
                         [](const auto& info) { return std::string(info.param.id); });

}  // namespace
