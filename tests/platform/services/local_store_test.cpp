/*
 * Buys a product from the local store by pressing buttons on its sheet, with the fixture itself as
 * the store's listener. Start must come before Press, since the product is looked up in the
 * catalogue given there. The listener logs what it hears, and two switches decide how it answers a
 * purchase.
 */
#include "platform/services/local/local_store.h"

#include <gmock/gmock.h>

#include "platform/device/network.h"
#include "platform/widgets/system/sheet.h"
#include "support/frames.h"
#include "support/temporary_data_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StoreTest : public testing::Test, public Tracked, public StoreListener {
 protected:
  void Start() {
    store.Initialise({{.id = "purse", .payouts = {{"coins", 500}}, .listPrice = 4.99}}, this);
    StepFrames(1);
  }

  void Press(LocalStore::Button button) {
    store.InitiatePurchase(store.FindProduct("purse"));
    EXPECT_THAT(Sheets::Find(Sheets::Top())->message, HasSubstr("No money is charged"));
    Sheets::Choose(Sheets::Top(), button);
    StepFrames(2);
  }

  void OnInitialized() override { heard.push_back("ready"); }
  void OnInitializeFailed(StoreInitialisationFailure reason) override {
    heard.emplace_back(EnumName(reason));
  }
  void OnPurchaseFailed(StoreProductHandle, PurchaseFailureReason reason) override {
    heard.emplace_back(EnumName(reason));
  }
  void OnDeferred(StoreProductHandle) override { heard.push_back("deferred"); }
  // A purchase can be confirmed in two ways: by returning Complete, or by calling ConfirmPurchase
  // before returning. Pending without that call leaves it unconfirmed.
  PurchaseProcessing ProcessPurchase(StoreProductHandle product) override {
    heard.push_back(product->definition.id);
    if (confirmsItself) store.ConfirmPurchase(*product);
    return processing;
  }

  TemporaryDataFolder folder;
  LocalStore store;
  std::vector<std::string> heard;
  PurchaseProcessing processing = PurchaseProcessing::Complete;
  bool confirmsItself = false;
};

TEST_F(StoreTest, SellsWithAReceiptAndSaysWhyItDidNot) {
  Start();
  Press(LocalStore::kBuy);
  Press(LocalStore::kCancel);
  store.SetCondition(ServiceCondition::Failing);
  Press(LocalStore::kBuy);
  EXPECT_THAT(heard, ElementsAre("ready", "purse", "UserCancelled", "PaymentDeclined"));
  EXPECT_EQ(store.UnconfirmedCount(), 0);

  const auto product = store.FindProduct("purse");
  EXPECT_EQ(product->priceText, "$4.99");
  // The receipt is JSON nested as strings: its Payload is a string of JSON, whose "json" is a
  // string of JSON again. Each level needs its own parse.
  const Json payload = *Json::Parse((*Json::Parse(product->receipt))["Payload"].AsString());
  EXPECT_EQ((*Json::Parse(payload["json"].AsString()))["productId"].AsString(), "purse");
}

TEST_F(StoreTest, AnUnconfirmedPurchaseComesBackAtTheNextStartWhateverIsBoughtMeanwhile) {
  Start();
  processing = PurchaseProcessing::Pending;
  Press(LocalStore::kBuy);

  processing = PurchaseProcessing::Complete;
  confirmsItself = true;
  Press(LocalStore::kBuy);
  // The second purchase is confirmed both ways at once, and that must not settle the first, which
  // is still pending.
  EXPECT_EQ(store.UnconfirmedCount(), 1);

  heard.clear();
  folder.Open();
  Start();
  Start();
  // The first restart delivers the pending purchase again, and this time it is answered with
  // Complete. The second restart therefore has nothing left to deliver.
  EXPECT_THAT(heard, ElementsAre("ready", "purse", "ready"));
}

TEST_F(StoreTest, DoesNotOpenOffline) {
  Network::SetReachability(Reachability::None);
  Start();
  EXPECT_THAT(heard, ElementsAre("PurchasingUnavailable"));
}

}  // namespace
