#include "economy/sales/sale_signals.h"
#include "economy/sales/sales_service.h"
#include "economy/sales/ui_sale_advert_screen.h"
#include "economy/shopping.h"
#include "messaging/signals/map.h"

namespace {

using namespace std::chrono;
using Services::Sales::SalesService;

class SalesTest : public Shopping {
 protected:
  static Ref<SalesService> Sales() { return FindFirst<SalesService>(); }
  static std::string Running() { return Sales()->ActiveSale() ? Sales()->ActiveSale()->saleId : ""; }
};

TEST_F(SalesTest, OpeningTheShopStartsASaleThatOnePurchaseEnds) {
  Boot(8);
  StepSeconds(2);
  EXPECT_EQ(Running(), "");

  OpenShop();
  EXPECT_EQ(Running(), "teaparty");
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
  ASSERT_TRUE(Sales()->TryTriggerSale("TeaParty"));
  const std::int64_t end = Player().getTimerZeroTime("sale");

  // A second service finds the save as the next run would.
  Sales()->TestEndSale();
  WallClock::Simulate(kBootTime + hours(23));
  const auto nextRun = SceneObject::Create("Sales")->Add<SalesService>();
  StepFrames(1);
  EXPECT_TRUE(nextRun->ActiveSale());
  EXPECT_EQ(Player().getTimerZeroTime("sale").Seconds(), end);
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

  WallClock::Simulate(kBootTime - hours(72));
  StepFrames(1);
  EXPECT_EQ(Running(), "");
  EXPECT_FALSE(Sales()->TryTriggerSale("teaparty"));

  WallClock::Simulate(kBootTime + hours(2));
  EXPECT_TRUE(Sales()->TryTriggerSale("teaparty"));
  EXPECT_EQ(Player().getTimerZeroTime("sale").Seconds(), end);
}

TEST_F(SalesTest, ACalendarSaleStartsByItselfAndItsAdvertLeadsToTheShop) {
  WallClock::Simulate(sys_days(December / 24 / 2026));
  Boot(11);
  StepSeconds(2);
  EXPECT_EQ(Running(), "");
  Player().ForceBattleIndex(12);
  StepSeconds(2);
  EXPECT_EQ(Running(), "midwinter");

  Hub::Publish(Signals::PlayerMapEnter{});
  StepSeconds(1);
  FindFirst<UISaleAdvertScreen>()->_closeButton->Click();
  StepSeconds(1);
  EXPECT_TRUE(Shop()->isVisible());

  Hub::Publish(Signals::PlayerMapEnter{});
  EXPECT_FALSE(FindFirst<UISaleAdvertScreen>());
}

TEST_F(SalesTest, ARemoteSaleRunsButIsNotFoundById) {
  WallClock::Simulate(sys_days(May / 2 / 2027));
  Boot(12);
  StepSeconds(2);
  EXPECT_EQ(Running(), "mayfair");
  EXPECT_FALSE(SalesService::FindSaleById("mayfair"));
}

}  // namespace
