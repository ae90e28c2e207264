// The gold meter, and the two things that its gold buys here: redeals and lives.

#include "content/kit/screens.h"
#include "content/scenes/battle_stage.h"
#include "content/shop/shop.h"
#include "economy/gold/ui_gold_meter_controller.h"
#include "economy/lives/ui_panel_no_lives.h"
#include "economy/redeals/ui_redeal_top_up_card.h"
#include "economy/redeals/ui_redeal_top_up_dialog.h"
#include "economy/shopping.h"
#include "game/run.h"
#include "messaging/signals/interface.h"
#include "messaging/signals/map.h"
#include "platform/services/local/local_ad_network.h"

namespace {

using Vantu::UIPanel_NoLives;

// Both helpers build a scene in a game that is already running, so a test calls Boot first. Each
// then publishes the signal that brings its panel up, and returns what it finds.
class SpendingTest : public Shopping {
 protected:
  static Ref<UIGoldMeterController> Meter() { return FindFirst<UIGoldMeterController>(); }

  static Ref<UIRedealTopUpDialog> PresentTopUp() {
    Template("Battle", [](Node root) { BuildBattleShop(BuildBattleStage(root, "Underwood")); }).Instantiate();
    // The scene gets two frames before the signal, so its objects have started by the time the
    // dialog is asked for.
    StepFrames(2);
    Hub::Publish(Signals::ShowRedealTopUpDialog{});
    return FindFirst<UIRedealTopUpDialog>();
  }

  static Ref<UIPanel_NoLives> EnterMapWithNoLives() {
    Template("Map", [](Node root) {
      AddNoLivesPanel(Kit::ScreenCanvas(root, "Canvas", {}, 0));
    }).Instantiate();
    // Spending exactly what is held leaves zero lives whatever the boot gave, and it must happen
    // before the map is entered for the panel to have a reason to show.
    Player().SpendEnergy(Player().Energy(), Vantu::EnergyUsages::None);
    Hub::Publish(Signals::PlayerMapEnter{});
    StepSeconds(1);
    return UIPanel_NoLives::instance;
  }
};

TEST_F(SpendingTest, TheMeterShowsWhileAnyPinIsLocked) {
  Boot();
  Pin idle("Idle");
  auto locked = std::make_unique<Pin>("Locked", true);
  Meter()->AddPin(&idle);
  Meter()->AddPin(locked.get());
  // Adds are counted. The locked pin goes in twice and comes out once, which leaves one hold (2 -
  // 1 = 1), so the meter stays up.
  Meter()->AddPin(locked.get());
  Meter()->RemovePin(locked.get());
  StepFrames(1);
  EXPECT_TRUE(Meter()->IsVisible());

  // Destroying the pin must end its remaining hold without a RemovePin. The idle pin is still
  // added but does not keep the meter up.
  locked.reset();
  StepFrames(1);
  EXPECT_FALSE(Meter()->IsVisible());
}

TEST_F(SpendingTest, LootArrivesInBurstsAndNoneIsLost) {
  EXPECT_EQ(CoinCollector::SplitIntoBursts(20), (std::vector{5, 5, 5, 5}));
  Boot();
  int bursts = 0;
  Hub::Subscribe<Signals::GoldCollected>([&] { ++bursts; });
  // Seven coins make two bursts, 5 and 2. None has been credited after half a second, and all have
  // after one and a half.
  Meter()->CollectGold({}, 7);
  StepSeconds(0.5f);
  EXPECT_EQ(Player().getGoldThisQuest(), 0);
  StepSeconds(1);
  EXPECT_EQ(Player().getGoldThisQuest(), 7);
  EXPECT_EQ(bursts, 2);
}

TEST_F(SpendingTest, ASwollenMeterButtonIsReportedOnceAndHeldToSize) {
  Boot();
  // The stretched y scale is put back on both passes, but only the first is reported.
  for (int time = 0; time < 2; ++time) {
    Meter()->_meterButton->Object()->SetLocalScale({1, 2, 1});
    StepFrames(1);
    EXPECT_EQ(Meter()->_meterButton->Object()->LocalScale(), Vec3{1});
  }
  EXPECT_EQ(Tracked("POTENTIAL_BUG"), 1);
}

TEST_F(SpendingTest, FiveShowsOfTheShopInARowAreReportedOnce) {
  Boot();
  DockGoldMeter(SceneObject::Create("Scene"), Anchor::TopLeft, {});
  const auto show = [](int times) {
    while (times-- > 0) Vantu::Game::Analytics()->TrackEvent(Analytics::Events::IapShow(""));
  };
  // An event of another kind ends a run, so 4 shows, a refill and 4 more never reach five in a
  // row. The last 7 take the second run to 11, which passes five and also ten, yet gives one
  // report.
  show(4);
  Vantu::Game::Analytics()->TrackEvent(Analytics::Events::LivesRefillEvent(1));
  show(4);
  EXPECT_EQ(Tracked("POTENTIAL_BUG"), 0);
  show(7);
  EXPECT_EQ(Tracked("POTENTIAL_BUG"), 1);
}

TEST_F(SpendingTest, RedealsAreSoldOnceTheCardsHaveLanded) {
  Boot();
  const auto tier = Balance().redeals.tiers[1];
  Player().gold = tier.goldCost;
  Player().SetRedeals(0);
  const auto dialog = PresentTopUp();
  const auto offer = dialog->Options()[1].optionCard->_button;

  // These two presses come while the cards are still moving. The checks after 1.1 seconds show
  // that neither is acted on or kept for later: nothing was sold, and the dialog is still up.
  offer->Click();
  dialog->_bgButton->Click();
  StepSeconds(1.1f);
  EXPECT_EQ(Player().Redeals(), 0);
  ASSERT_TRUE(dialog->IsPresenting());

  // The same press now sells at once. The player held exactly the price, so the gold ends at zero.
  offer->Click();
  EXPECT_EQ(Player().Redeals(), tier.quantity);
  EXPECT_EQ(Player().getGold(), 0);
  EXPECT_FALSE(dialog->IsPresenting());
}

TEST_F(SpendingTest, APlayerShortOfGoldGetsTheRedealsAfterTheShop) {
  Boot();
  const auto tier = Balance().redeals.tiers[0];
  Player().gold = 0;
  Player().SetRedeals(0);
  const auto dialog = PresentTopUp();
  StepSeconds(1.1f);
  dialog->Options()[0].optionCard->_button->Click();
  ASSERT_TRUE(Shop()->isVisible());

  // The top-up is still pending while the shop is open. Buying the pack completes it with no
  // second press on the card, so the gold left is the pack's coins less the tier's cost.
  Buy(0);
  EXPECT_EQ(Player().Redeals(), tier.quantity);
  EXPECT_EQ(Player().getGold(), Balance().shop.items[0].coins - tier.goldCost);
}

TEST_F(SpendingTest, LivesAreRefilledByWayOfTheShop) {
  Boot();
  Player().gold = 0;
  const auto panel = EnterMapWithNoLives();
  EXPECT_EQ(Tracked("ENERGY_SHOP_SHOW"), 1);

  panel->buyLivesButton->Click();
  EXPECT_FALSE(panel->livesPanelRT->IsActive());
  Buy(0);
  // Unlike the redeal offer, lives are not bought by the shop purchase itself. The first press
  // only led to the shop, and this second one spends the gold.
  panel->buyLivesButton->Click();
  StepFrames(1);

  EXPECT_EQ(Player().Energy(), Player().MaxLives());
  EXPECT_EQ(Player().getGold(), Balance().shop.items[0].coins - Balance().costs.reviveGold);
  EXPECT_EQ(Tracked("LIVES_REFILL"), 1);
  EXPECT_TRUE(panel->battleButton->Object()->IsActiveInHierarchy());
}

TEST_F(SpendingTest, OnlyAnAdvertWatchedToItsEndGivesALife) {
  Boot();
  const auto panel = EnterMapWithNoLives();
  // Both passes use the same panel, so the lives are a running total: closing after 1 second gives
  // none, and closing after 7 gives one. An advert closed early must also leave the panel able to
  // start another.
  for (const auto [seconds, lives] : {std::pair{1.f, 0}, {7.f, 1}}) {
    panel->watchVideo();
    StepSeconds(seconds);
    AnswerSheet(LocalAdNetwork::kClose);
    StepSeconds(1);
    EXPECT_EQ(Player().Energy(), lives);
  }
}

TEST_F(SpendingTest, AnAdvertThatCannotLoadSaysSoAndGivesNothing) {
  // The condition is set before Boot so that the advert service is already failing when the game
  // starts.
  LocalAdNetwork::Instance().SetCondition(ServiceCondition::Failing);
  Boot();
  const auto panel = EnterMapWithNoLives();
  std::vector<std::string> toasts;
  Hub::Subscribe<Signals::ShowNotificationPopup>(
      [&](const Signals::ShowNotificationPopup& toast) { toasts.push_back(toast.message); });
  panel->watchVideo();
  StepSeconds(2);

  EXPECT_EQ(Player().Energy(), 0);
  EXPECT_EQ(toasts, std::vector<std::string>{"The advert would not play. Do try again in a while."});
  // The panel has to come back after the failure, or the player would have no way to try again.
  EXPECT_TRUE(panel->livesPanelRT->IsActiveInHierarchy());
}

}  // namespace
