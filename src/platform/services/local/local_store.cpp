/*
 * Carries a purchase from request to confirmation with no real shop behind it.
 * CompleteInitialisation builds the product list and then hands over purchases left from earlier.
 * A new purchase goes through AskPlayer, CompletePurchase and Deliver, or ends in Fail. The saved
 * record in _unconfirmed ties these together: an entry is written before the listener hears of it,
 * and once delivered it stays until Confirm removes it. Initialise has to complete first, since
 * both selling and delivering look products up in _products.
 */
#include "platform/services/local/local_store.h"

#include "platform/base/log.h"
#include "platform/data/bytes.h"
#include "platform/device/device_info.h"
#include "platform/device/network.h"
#include "platform/time/wall_clock.h"
#include "platform/widgets/system/sheet.h"

namespace {

constexpr std::size_t kTransactionIdBytes = 8;
constexpr int kStatePurchased = 0;

StoreProduct ProductOf(const ProductDefinition& definition, bool available) {
  return {.definition = definition,
          .availableToPurchase = available,
          .price = definition.listPrice,
          .priceText = fmt::format("${:.2f}", definition.listPrice),
          .currencyCode = "USD"};
}

// "500 coins"
std::string TitleOf(const ProductDefinition& definition) {
  // A product without payouts is titled by its id; otherwise only the first payout is named.
  if (definition.payouts.empty()) return definition.id;
  return fmt::format("{} {}", definition.payouts.front().quantity, definition.payouts.front().subtype);
}

// In the form of the platform that the game says it runs on. Its signature proves nothing.
std::string ReceiptOf(const std::string& productId, const std::string& transactionId) {
  // The purchase is turned into text and embedded as a string in the payload, which is itself
  // embedded as a string in the outer object. A reader therefore parses three times to reach
  // "orderId".
  const Json purchase = Json::Object{
      {"orderId", transactionId},         {"packageName", DeviceInfo::PackageId()},
      {"productId", productId},           {"purchaseTime", WallClock::Utc().time_since_epoch().count()},
      {"purchaseState", kStatePurchased}, {"purchaseToken", transactionId}};
  const Json payload =
      Json::Object{{"json", purchase.Text()}, {"signature", Base64::Encode(BytesOf(transactionId))}};
  return Json(Json::Object{
                  {"Store", "GooglePlay"}, {"TransactionID", transactionId}, {"Payload", payload.Text()}})
      .Text();
}

}  // namespace

Store& Store::Default() { return LocalStore::Instance(); }

void LocalStore::Initialise(std::vector<ProductDefinition> products, Ref<StoreListener> listener) {
  Record("Initialise", {{"products", products.size()}});
  _listener = listener;
  // Emptied at once, so FindProduct gives null and purchases fail as ProductUnavailable until the
  // new list is built.
  _products.clear();
  Later([this, products = std::move(products)] { CompleteInitialisation(products); });
}

void LocalStore::CompleteInitialisation(const std::vector<ProductDefinition>& definitions) {
  if (!_listener) return;
  if (Outage()) return _listener->OnInitializeFailed(StoreInitialisationFailure::PurchasingUnavailable);

  for (const ProductDefinition& definition : definitions) {
    // An id that was never set gets a new entry with the enum's zero value, which is Available.
    const Listing listing = _listings[definition.id];
    if (listing == Listing::Unknown) continue;
    // When two definitions share an id, the later one replaces the earlier.
    _products[definition.id] =
        std::make_shared<StoreProduct>(ProductOf(definition, listing == Listing::Available));
  }
  if (_products.empty())
    return _listener->OnInitializeFailed(StoreInitialisationFailure::NoProductsAvailable);

  _listener->OnInitialized();
  // Comes after OnInitialized, so the listener knows that the store is ready before old purchases
  // reach it. Neither failure above gets this far, and the record then waits for another
  // initialisation.
  for (const std::string& transactionId : _unconfirmed->Members().Keys()) Deliver(transactionId);
}

StoreProductHandle LocalStore::FindProduct(std::string_view id) const {
  const auto product = _products.find(id);
  return product == _products.end() ? nullptr : product->second;
}

void LocalStore::InitiatePurchase(StoreProductHandle product) {
  if (!product) return Log::Error("The store was asked to sell no product.");
  Record("InitiatePurchase", {{"product", product->definition.id}});

  if (!FindProduct(product->definition.id) || !product->availableToPurchase) {
    return Fail(product, PurchaseFailureReason::ProductUnavailable);
  }
  // _asking holds from the showing of the sheet until CompletePurchase runs, so a second request
  // in between fails instead of opening another sheet.
  if (_asking) return Fail(product, PurchaseFailureReason::ExistingPurchasePending);
  AskPlayer(product);
}

void LocalStore::AskPlayer(StoreProductHandle product) {
  _asking = true;
  Sheets::Show({
      .caption = "Store",
      .title = fmt::format("{} for {}", TitleOf(product->definition), product->priceText),
      .message = "This store is make-believe. No money is charged.",
      .buttons = {"Buy", "Cancel"},
      .backButton = kCancel,
      .onChosen = [this, product](int button) { Later([=, this] { CompletePurchase(product, button); }); },
  });
}

void LocalStore::CompletePurchase(StoreProductHandle product, int button) {
  using enum PurchaseFailureReason;
  _asking = false;
  if (button == kCancel) return Fail(product, UserCancelled);
  if (!Network::IsReachable()) return Fail(product, PurchasingUnavailable);
  if (IsFailing()) return Fail(product, PaymentDeclined);
  // Reached only when the player did not cancel and the two checks above passed, so a purchase
  // that fails earlier leaves the refusal in place. The exchange empties it, which makes it refuse
  // once.
  if (const auto reason = std::exchange(_nextRefusal, {})) return Fail(product, *reason);

  const std::string& productId = product->definition.id;
  const std::string transactionId = UnguessableHex(kTransactionIdBytes);
  // Nonsense replaces the receipt alone; the purchase is still saved and delivered under its own
  // id.
  const std::string receipt = TalksNonsense() ? kNonsense : ReceiptOf(productId, transactionId);
  _unconfirmed->Set(transactionId, Json::Object{{"product", productId}, {"receipt", receipt}});
  // Delivery waits for the save. If that fails, the entry is taken out again, so a purchase
  // reported as failed is not delivered later.
  if (!_unconfirmed.Save()) {
    _unconfirmed->Remove(transactionId);
    return Fail(product, Unknown);
  }
  Deliver(transactionId);
}

void LocalStore::Deliver(const std::string& transactionId) {
  const Json& purchase = (*_unconfirmed)[transactionId];
  const auto listed = _products.find(purchase["product"].AsString());
  // Returning here leaves the record untouched, so a purchase whose product is not listed now can
  // still be delivered after a later initialisation.
  if (!_listener || listed == _products.end()) return;

  // A shared pointer of its own keeps the product alive even if the listener calls Initialise,
  // which clears _products.
  const std::shared_ptr<StoreProduct> product = listed->second;
  product->transactionId = transactionId;
  product->receipt = purchase["receipt"].AsString();

  // Starts as Pending so that a listener that throws before answering leaves the purchase
  // unconfirmed.
  auto processing = PurchaseProcessing::Pending;
  _beingDelivered = transactionId;
  Log::Guard([&] { processing = _listener->ProcessPurchase(product); });
  _beingDelivered.clear();
  if (processing == PurchaseProcessing::Complete) Confirm(transactionId);
}

void LocalStore::ConfirmPurchase(const StoreProduct& product) {
  // Inside a delivery it means that purchase, not an older one of the same product.
  if (!_beingDelivered.empty() && product.transactionId == _beingDelivered) return Confirm(_beingDelivered);
  // Each call confirms one purchase at most: two unconfirmed purchases of the same product need
  // two calls.
  for (const std::string& transactionId : _unconfirmed->Members().Keys()) {
    if ((*_unconfirmed)[transactionId]["product"].AsString() == product.definition.id)
      return Confirm(transactionId);
  }
}

void LocalStore::Confirm(const std::string& transactionId) {
  // Nothing is removed when the listener has called ConfirmPurchase during the delivery and then
  // also returns Complete; the second confirmation stops here.
  if (!_unconfirmed->Remove(transactionId)) return;
  Record("Confirm", {{"transaction", transactionId}});
  _unconfirmed.Save();
}

void LocalStore::Fail(StoreProductHandle product, PurchaseFailureReason reason) {
  // The handle is captured by value and so outlives the caller's. The listener is read when the
  // answer runs, so it is whichever one is set by then.
  Later([=, this] {
    if (_listener) _listener->OnPurchaseFailed(product, reason);
  });
}
