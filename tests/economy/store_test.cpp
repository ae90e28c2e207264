/*
 * Buys packs through the shop panel and the purchasing service against a local store, and follows
 * each purchase until the store has nothing left unconfirmed. The paying tests hold to one order:
 * the gold is added, a save that contains it is uploaded, and only then is the purchase confirmed,
 * so a purchase cut short in between can still be paid later. Other tests cover refused start-ups,
 * products the store does not know, and prices, some of them overridden by remote values.
 * Conditions, listings and files that the game reads at start are set before Boot.
 */
#include <fstream>

#include "economy/decorations/customisation_service.h"
#include "economy/pricing/pricing_service.h"
#include "economy/shopping.h"
#include "platform/device/data_folder.h"
#include "platform/time/time.h"
#include "support/temporary_data_folder.h"

namespace {

using namespace Services::Purchasing;
using Framework::Service;

using StoreTest = Shopping;

TEST_F(StoreTest, APurchasePaysOutOnceAndClosesTheShop) {
  Boot();
  const Uploads uploads;
  const int before = Player().getGold();
  int goldAtSuccess = 0;
  // The callback reads the gold at the moment it runs, so comparing it with the final amount shows
  // that success is announced after the gold is paid.
  Shop()->show({}, true, [&] { goldAtSuccess = Player().getGold(); });

  PressPack(1);
  // While the purchase waits for its answer the shop refuses to hide and its other buttons are
  // off, so a second purchase cannot start.
  Shop()->hide();
  EXPECT_TRUE(Shop()->isVisible());
  EXPECT_FALSE(Shop()->_buttons[0]->isInteractable.Value());
  AnswerSheet(LocalStore::kBuy);

  EXPECT_EQ(Player().getGold(), before + Balance().shop.items[1].coins);
  EXPECT_EQ(goldAtSuccess, Player().getGold());
  EXPECT_FALSE(Shop()->isVisible());
  EXPECT_EQ(LocalStore::Instance().UnconfirmedCount(), 0u);
  EXPECT_TRUE(uploads.SentBeforeSettling(Player().getGold()));
}

TEST_F(StoreTest, CancellingLeavesTheShopOpenAndTheGoldAlone) {
  Boot();
  const int before = Player().getGold();
  std::string reason;
  Hub::Subscribe<Signals::PurchaseFailed>(
      [&](const Signals::PurchaseFailed& failure) { reason = failure.reason; });
  OpenShop();
  PressPack(0);
  AnswerSheet(LocalStore::kCancel);

  EXPECT_EQ(reason, "UserCancelled");
  EXPECT_EQ(Player().getGold(), before);
  EXPECT_TRUE(Shop()->isVisible());
  // A cancelled purchase must release the buttons that were switched off while it was pending.
  EXPECT_TRUE(Shop()->_buttons[1]->isInteractable.Value());
}

TEST_F(StoreTest, APurchaseThatNobodyTakesIsKeptUntilSomebodyDoes) {
  Boot();
  const Uploads uploads;
  const int before = Player().getGold();
  const Node screen = SceneObject::Create("Screen");
  Purchasing()->RequestPurchase(
      StorePurchaseRequest::Create(Purchasing()->AvailableProducts()[0], {screen, [] {}}));
  // Both possible takers go before the answer arrives: the screen that made the request, and the
  // shop. The payment is accepted but left unconfirmed, and enabling the shop again is enough to
  // claim it.
  Destroy(screen);
  Shop()->SetEnabled(false);
  StepFrames(1);
  AnswerSheet(LocalStore::kBuy);
  EXPECT_EQ(LocalStore::Instance().UnconfirmedCount(), 1u);

  Shop()->SetEnabled(true);
  EXPECT_EQ(Player().getGold(), before + Balance().shop.items[0].coins);
  EXPECT_EQ(LocalStore::Instance().UnconfirmedCount(), 0u);
  EXPECT_TRUE(Purchasing()->UnclaimedProducts().empty());
  EXPECT_TRUE(uploads.SentBeforeSettling(Player().getGold()));
}

TEST_F(StoreTest, APurchaseCutShortByTheEndOfTheAppPaysOutAtTheNextStart) {
  const TemporaryDataFolder folder;
  std::filesystem::create_directories(folder.Path() / "services");
  // This stands for a purchase paid for in an earlier run but never confirmed. It has to be on
  // disk before Boot, and the uploads must be watched by then too, since the pay-out happens
  // during the start.
  std::ofstream(folder.Path() / "services/store_unconfirmed.json") << R"({"t1": {"product": "gold_purse"}})";
  const Uploads uploads;
  Boot();
  EXPECT_EQ(Player().getGold(), Balance().player.startGold + Balance().shop.items[0].coins);
  EXPECT_EQ(LocalStore::Instance().UnconfirmedCount(), 0u);
  EXPECT_TRUE(uploads.SentBeforeSettling(Player().getGold()));
}

TEST_F(StoreTest, AnUnansweredPurchaseIsReportedOnce) {
  Boot();
  OpenShop();
  PressPack(0);
  // The sheet is never answered, so the purchase stays open across two further initialisations.
  // Only the first of them reports it.
  for (int start = 0; start < 2; ++start) {
    FindFirst<Orvia::PurchasingServiceDefaultSpecs>()->Initialise();
    StepFrames(3);
  }
  EXPECT_EQ(Tracked("POTENTIAL_BUG"), 1);
}

TEST_F(StoreTest, AFailingStoreIsTriedAgain) {
  LocalStore::Instance().SetCondition(ServiceCondition::Failing);
  Boot();
  EXPECT_FALSE(Purchasing()->IsInitialised());
  LocalStore::Instance().SetCondition(ServiceCondition::Working);
  // The store already works again here, but the service waits out its delay before asking. It has
  // not asked after 5 seconds, and by 8 the products have reached the shop's buttons.
  StepSeconds(5);
  EXPECT_FALSE(Purchasing()->IsInitialised());
  StepSeconds(3);
  EXPECT_TRUE(Shop()->_buttons[0]->Product);
}

// Answers nothing by itself, and notes when each attempt reached it and what had been logged by then.
class SilentStore final : public Store {
 public:
  struct Attempt {
    double realTime;
    int attemptsLogged;
  };

  // It takes the place of the current store as soon as it is built, so it must exist before
  // BootGame. The destructor withdraws it so that no pointer to it is left behind.
  explicit SilentStore(const LogCapture& log) : _log(log) { Store::Replace(this); }
  ~SilentStore() override { Store::Replace(nullptr); }

  void Initialise(std::vector<ProductDefinition>, Ref<StoreListener>) override {
    attempts.push_back({Time::Real(), _log.Count("Attempt initialisation.")});
  }
  StoreProductHandle FindProduct(std::string_view) const override { return nullptr; }
  void InitiatePurchase(StoreProductHandle) override {}
  void ConfirmPurchase(const StoreProduct&) override {}

  std::vector<Attempt> attempts;

 private:
  const LogCapture& _log;
};

TEST(StoreStart, AnAttemptIsLoggedAfterTheStoreIsAskedAndEachRefusalWaitsSixSeconds) {
  const LogCapture log;
  SilentStore store(log);
  BootGame();
  const auto purchasing = FindFirst<Orvia::StorePurchasingService>();
  for (std::size_t refused = 0; refused < 3; ++refused) {
    // Waits for the next attempt, giving up after 1000 frames so that a missing retry fails the
    // assertion below instead of looping for ever.
    for (int frame = 0; frame < 1000 && store.attempts.size() == refused; ++frame) StepFrames(1);
    ASSERT_EQ(store.attempts.size(), refused + 1);
    // One more frame lets the service log this attempt before the refusal, which is given by hand
    // because the store never answers.
    StepFrames(1);
    purchasing->OnInitializeFailed(StoreInitialisationFailure::PurchasingUnavailable);
  }
  for (std::size_t i = 0; i < store.attempts.size(); ++i) {
    // Attempt i finds i earlier lines, so the first finds none: the log line follows the call to
    // the store.
    EXPECT_EQ(store.attempts[i].attemptsLogged, static_cast<int>(i));
    if (i == 0) continue;
    EXPECT_GE(store.attempts[i].realTime - store.attempts[i - 1].realTime, 6.0);
    EXPECT_LT(store.attempts[i].realTime - store.attempts[i - 1].realTime, 6.6);
  }
  // Three refusals but two retries, since the test ends before the third refusal's wait is over.
  EXPECT_EQ(log.Count("Retrying initialisation routine."), 2);
}

TEST_F(StoreTest, AButtonWithNoProductIgnoresThePress) {
  LocalStore::Instance().SetListing("gold_purse", LocalStore::Listing::Unknown);
  Boot();
  OpenShop();
  PressPack(0);
  // No purchase was started, so nothing is locked: the other buttons still work and the shop can
  // be hidden.
  EXPECT_TRUE(Shop()->_buttons[1]->isInteractable.Value());
  Shop()->hide();
  EXPECT_FALSE(Shop()->isVisible());
}

TEST_F(StoreTest, EveryProductIsFoundByItsOwnIdAndHasItsTiersPrice) {
  Boot();
  for (const auto& item : Balance().shop.items) {
    StoreProductHandle product;
    ASSERT_TRUE(Purchasing()->FindProductById(item.id, product));
    EXPECT_EQ(product->definition.id, item.id);
    // The pricing tier is an index into the dollar price table, and the price found there must
    // agree with the one written on the item.
    EXPECT_NEAR(Service::Get<Services::Pricing::IPricing>()->DollarPricing()[item.pricingTier].price,
                item.price, 1e-4);
  }
}

TEST_F(StoreTest, RemoteValuesOverrideTaxesAndDecorationPrices) {
  const TemporaryDataFolder folder;
  // The spaces around the currency and its rate are deliberate, as the parser must trim them.
  std::ofstream(folder.Path() / "remote_config.json") << R"({"regionTaxes": " EUR : 1.25 ",
      "costs.placementGold": {"enabled": false, "costs": [7]}, "costs.redecorationGold": 9})";
  Boot();
  const auto pricing = Service::Get<Services::Pricing::IPricing>();
  // The result fits 10 / 1.25 = 8, of which 70% is 5.6. GBP is not in the override and keeps its
  // own rate: 12 / 1.2 = 10, and 70% of that is 7.
  EXPECT_FLOAT_EQ(pricing->DeductTaxes(10, "EUR", "Elsewhere"), 5.6f);
  EXPECT_FLOAT_EQ(pricing->DeductTaxes(12, "GBP", "Elsewhere"), 7);

  const auto decorations = Service::Get<Orvia::Services::ICustomisationService>();
  // The remote cost list is used even though its entry says enabled is false, and decorations can
  // still be bought.
  EXPECT_EQ(decorations->PlacementGoldCost(), std::vector{7});
  EXPECT_EQ(decorations->RedecorationGoldCost(), 9);
  EXPECT_TRUE(decorations->CanBuyDecorations());
}

}  // namespace
