// Buying from the store, as the screens know it: a request goes in, and exactly one answer comes back.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/request.h"
#include "platform/base/event.h"
#include "platform/services/store.h"

namespace Orvia {

struct ProductSpecification {
  struct Reward {
    std::string itemId;  // "coins"
    int quantity = 0;
  };

  std::string id;
  ProductType productType = ProductType::Consumable;
  std::vector<Reward> rewards;
  double listPrice = 0;  // In dollars, for a store that has no price list of its own.
};

}  // namespace Orvia

namespace Services::Purchasing {

struct PurchaseFailException : std::runtime_error {
  explicit PurchaseFailException(PurchaseFailureReason reason)
      : std::runtime_error(std::string(EnumName(reason))), reason(reason) {}

  PurchaseFailureReason reason;
};

struct PurchaseArguments {
  StoreProductHandle product;
  std::string productId;
};

// Resolved with the product, which the callback must then pay out.
struct StorePurchaseRequest
    : Modules::RequestResponse::AbortableRequest<PurchaseArguments, StoreProductHandle> {
  using Arguments = PurchaseArguments;

  static std::shared_ptr<StorePurchaseRequest> Create(StoreProductHandle product, ResponseDelgate onComplete);
};

// The store's reason by name, or "unknown".
std::string FailureReasonOf(const StorePurchaseRequest::Response& response);
int GoldIn(const StoreProduct& product);

class IPurchasing {
 public:
  // True once it has paid the product out.
  using ClaimHandler = Delegate<bool(StoreProductHandle)>;

  virtual ~IPurchasing() = default;

  // For purchases that no request is waiting for. A new handler is offered those that came before it.
  virtual void AddUnclaimedPurchase(ClaimHandler handler) = 0;
  virtual void RemoveUnclaimedPurchase(const ClaimHandler& handler) = 0;

  virtual bool IsInitialised() const = 0;
  Event<IPurchasing&> Initialised;
  Event<IPurchasing&> Destroyed;

  virtual const std::vector<Orvia::ProductSpecification>& AvailableSpecifications() const = 0;
  // In the order of the specifications; null where the store does not know the id.
  virtual const std::vector<StoreProductHandle>& AvailableProducts() const = 0;

  // Waits for the store if need be. A refusal may come before this returns.
  virtual void RequestPurchase(std::shared_ptr<StorePurchaseRequest> request) = 0;
  // That of the first specification whose id CONTAINS the text. It may be null even when this is true.
  virtual bool FindProductById(std::string_view productId, StoreProductHandle& product) const = 0;
  virtual void Initialise(std::vector<Orvia::ProductSpecification> specs) = 0;
};

}  // namespace Services::Purchasing
