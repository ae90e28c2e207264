/*
 * Stands between the game's purchase requests and the store's callbacks. Initialise starts a
 * routine that asks the store until it is ready, and requests made before then wait in a queue. A
 * request sent to the store is matched to its answer by product id, then resolved or rejected. A
 * delivery with no request goes to the claim handlers, and is kept unconfirmed until one of them
 * accepts it. The id of the purchase under way is also stored on the device, so that the next
 * initialisation can report one that got no answer.
 */
#include "economy/store/store_purchasing_service.h"

#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "core/extensions/lists.h"
#include "core/logging/channel_logger.h"
#include "core/storage/device_prefs_key_value_data_store.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "online/support/user_support_service.h"
#include "platform/routines/waits.h"

namespace Orvia {
namespace {

using ::Services::Purchasing::PurchaseFailException;

const Framework::ChannelLogger logger("Purchasing");

constexpr const char* kPendingProductKey = "Purchasing/PendingProductId";

ProductDefinition DefinitionOf(const ProductSpecification& spec) {
  ProductDefinition definition{.id = spec.id, .type = spec.productType, .listPrice = spec.listPrice};
  for (const auto& reward : spec.rewards) {
    definition.payouts.push_back({reward.itemId, static_cast<double>(reward.quantity)});
  }
  return definition;
}

}  // namespace

void StorePurchasingService::Initialise(std::vector<ProductSpecification> specs) {
  // The old routine stops first, or two of them would ask the store in turn. Clearing the
  // outstanding flag lets the new one ask at once instead of polling for an answer to the old
  // attempt.
  _initRoutine.Stop();
  _isInitialised = false;
  _pendingInitRequest = false;
  _cachedProducts.clear();
  _unclaimedProducts.clear();  // The store will deliver them again.
  _pendingPurchaseId.emplace(&Vantu::Game::deviceSpecificDataStore(), kPendingProductKey);
  _initRoutine = StartRoutine(InitialiseStorePurchaseWithRetryRoutine(std::move(specs)));
}

// Takes the specifications by value, so the routine holds its own copy across its waits and does
// not depend on the caller's list.
Routine StorePurchasingService::InitialiseStorePurchaseWithRetryRoutine(
    std::vector<ProductSpecification> specs) {
  constexpr float kPollSeconds = 0.5f;
  constexpr float kAnswerSeconds = 1;
  while (!_isInitialised) {
    // An unanswered attempt is polled and not repeated. If the store reports failure after 0.3
    // seconds, the flag is clear by the time the waits of 1 and 5 seconds end, and the next
    // attempt starts at about 6 seconds with the default interval.
    if (_pendingInitRequest) {
      co_await RealSeconds(kPollSeconds);
      continue;
    }
    AttemptInitialisation(specs);
    co_await RealSeconds(kAnswerSeconds);
    if (_isInitialised) break;
    co_await RealSeconds(_retryIntervalSec);
    if (_isInitialised) break;
    logger.Info("Retrying initialisation routine.");
  }
}

// The attempt counts as outstanding only once the store has been asked, even when asking it threw.
void StorePurchasingService::AttemptInitialisation(const std::vector<ProductSpecification>& specs) {
  std::vector<ProductDefinition> products;
  std::ranges::transform(specs, std::back_inserter(products), DefinitionOf);
  // Set before the store is asked, because OnInitialized builds the product list from it.
  _specs = specs;
  Log::Guard([&] { Store::Get().Initialise(std::move(products), this); });
  logger.Info("Attempt initialisation.");
  _pendingInitRequest = true;
}

void StorePurchasingService::OnInitialized() {
  logger.Info("OnInitialized: PASS");
  _cachedProducts.clear();
  // Nulls are kept, so that a product and its specification share an index, which FindProductById
  // depends on.
  for (const auto& spec : _specs) _cachedProducts.push_back(Store::Get().FindProduct(spec.id));
  _pendingInitRequest = false;
  _isInitialised = true;
  // Raised after the products and the ready flag are set, so a listener can look up a product or
  // request a purchase right away.
  Initialised.RaiseGuarded(*this);

  // Has to run before the queue is sent, because RequestPurchase overwrites the stored id and a
  // fresh purchase would then be reported as an interrupted one.
  ReportInterruptedPurchase();
  for (const PurchaseRequest& request : std::exchange(_queuedRequests, {})) RequestPurchase(request);
}

void StorePurchasingService::OnInitializeFailed(StoreInitialisationFailure reason) {
  logger.Info(fmt::format("OnInitializeFailed InitializationFailureReason:{}", reason));
  // Lets the retry routine ask again, and leaves queued requests waiting.
  _pendingInitRequest = false;
}

void StorePurchasingService::ReportInterruptedPurchase() {
  const std::string productId = _pendingPurchaseId->Value().value_or("");
  if (productId.empty()) return;
  ReportPurchaseBug(productId, "initialisation");
  // An empty id counts as none, so the same purchase is not reported again at the next start.
  _pendingPurchaseId->SetValue("");
}

bool StorePurchasingService::FindProductById(std::string_view productId, StoreProductHandle& product) const {
  product = nullptr;
  for (std::size_t i = 0; i < _cachedProducts.size(); ++i) {
    // The first match in list order wins: if "pack_10" is listed ahead of "pack_1", looking for
    // "pack_1" finds "pack_10". Before the store is ready the product list is empty and nothing is
    // found.
    if (_specs[i].id.find(productId) == std::string::npos) continue;
    product = _cachedProducts[i];
    return true;
  }
  return false;
}

void StorePurchasingService::RequestPurchase(PurchaseRequest request) {
  // Held without any check. The checks below run when OnInitialized sends the request through here
  // again.
  if (!_isInitialised) return _queuedRequests.push_back(std::move(request));

  const StoreProductHandle product = request->Parameters().product;
  // The handle has to be in the current product list, which also keeps out one that an earlier
  // initialisation handed over and this one did not.
  if (!product || !Extensions::Contains(_cachedProducts, product)) {
    return request->Reject(PurchaseFailException(PurchaseFailureReason::ProductUnavailable));
  }
  if (!product->availableToPurchase) {
    return request->Reject(PurchaseFailException(PurchaseFailureReason::PurchasingUnavailable));
  }
  // The request and its id are recorded before the store is called, so an answer given inside that
  // call finds them.
  _pendingRequests.push_back(std::move(request));
  _pendingPurchaseId->SetValue(product->definition.id);
  Store::Get().InitiatePurchase(product);
}

StorePurchasingService::PurchaseRequest StorePurchasingService::TakePendingRequest(
    const StoreProduct& product) {
  const auto found = std::ranges::find_if(_pendingRequests, [&](const PurchaseRequest& request) {
    // Matched by id and not by handle. With two requests for the same product, the first answer
    // takes the older one.
    return request->Parameters().productId == product.definition.id;
  });
  if (found == _pendingRequests.end()) return nullptr;
  PurchaseRequest request = std::move(*found);
  _pendingRequests.erase(found);
  return request;
}

PurchaseProcessing StorePurchasingService::ProcessPurchase(StoreProductHandle product) {
  logger.Info("ProcessPurchase: " + product->definition.id);
  _pendingPurchaseId->SetValue(std::nullopt);

  // A request that was called off, or whose screen has gone, pays nothing out.
  if (const PurchaseRequest request = TakePendingRequest(*product); request && request->Resolved) {
    request->SafeResolve(product);
    return PurchaseProcessing::Complete;
  }
  // Reached by purchases that no live request waits for, such as one delivered again after a
  // restart.
  if (OfferToClaimHandlers(product)) return PurchaseProcessing::Complete;

  _unclaimedProducts.push_back(product);
  // Keeps the purchase open with the store until AddUnclaimedPurchase finds a handler that accepts
  // it and confirms it.
  return PurchaseProcessing::Pending;
}

bool StorePurchasingService::OfferToClaimHandlers(StoreProductHandle product) {
  // A copy, since a handler may add or remove handlers while it runs. The search stops at the
  // first one that accepts, so a purchase is not paid out twice.
  const auto handlers = _claimHandlers;
  return std::ranges::any_of(handlers, [&](const ClaimHandler& claim) { return claim(product); });
}

void StorePurchasingService::AddUnclaimedPurchase(ClaimHandler handler) {
  _claimHandlers.push_back(handler);
  // The list is emptied before the loop, so that a refused product can go back into it without
  // disturbing the iteration.
  for (const StoreProductHandle& product : std::exchange(_unclaimedProducts, {})) {
    if (handler(product)) {
      // Needed here because the store was told Pending when it delivered this product. Confirming
      // follows the handler's true, so an unpaid purchase is not closed.
      Store::Get().ConfirmPurchase(*product);
    } else {
      _unclaimedProducts.push_back(product);
    }
  }
}

void StorePurchasingService::OnPurchaseFailed(StoreProductHandle product, PurchaseFailureReason reason) {
  logger.Info(fmt::format("OnPurchaseFailed: {}, {}", product->definition.id, reason));
  _pendingPurchaseId->SetValue(std::nullopt);

  if (const PurchaseRequest request = TakePendingRequest(*product)) {
    request->Reject(PurchaseFailException(reason));
  } else if (reason != PurchaseFailureReason::UserCancelled) {
    ReportPurchaseBug(product->definition.id, fmt::format("failure ({})", reason));
  }
}

void StorePurchasingService::OnDeferred(StoreProductHandle product) {
  // Nothing is settled yet: the request stays pending until ProcessPurchase or OnPurchaseFailed
  // arrives for the same product.
  logger.Info("OnDeferred: " + product->definition.id);
}

void StorePurchasingService::ReportPurchaseBug(const std::string& productId, const std::string& context) {
  logger.Error("Error resolving purchase request.");
  const std::string details = context.empty() ? productId : fmt::format("{} ({})", productId, context);
  Framework::Service::Try<::Services::IAnalytics>([&](::Services::IAnalytics& analytics) {
    analytics.TrackEvent(Analytics::Events::PotentialBug("PURCHASE_CRASH", details));
  });
  Framework::Service::Try<IUserSupportService>(
      [](IUserSupportService& support) { support.SendUserReport(/*includeScreenshots=*/false); });
}

void PurchasingServiceDefaultSpecs::Initialise() {
  std::vector<ProductSpecification> specs;
  for (const auto& item : Vantu::Game::Config().Data().shop.items) {
    // The coins are the sole reward, and so the first payout that GoldIn reads: an item of 500
    // coins becomes a payout of 500.0 and pays 500 gold. Being consumable, a pack can be bought
    // again.
    specs.push_back({item.id, ProductType::Consumable, {{"coins", item.coins}}, item.price});
  }
  _service->Initialise(std::move(specs));
}

}  // namespace Orvia
