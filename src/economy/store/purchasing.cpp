/*
 * Builds purchase requests and reads what the screens need from products and failed answers, with
 * a fallback where a value is absent.
 */
#include "economy/store/purchasing.h"

#include "platform/math/scalars.h"

namespace Services::Purchasing {

std::shared_ptr<StorePurchaseRequest> StorePurchaseRequest::Create(StoreProductHandle product,
                                                                   ResponseDelgate onComplete) {
  // Copied out before the product is moved from below. A null product gives an empty id, and the
  // request is still made.
  std::string productId = product ? product->definition.id : "";
  return Request::Create<StorePurchaseRequest>({std::move(product), std::move(productId)},
                                               std::move(onComplete));
}

std::string FailureReasonOf(const StorePurchaseRequest::Response& response) {
  const auto* failure = response.ExceptionAs<PurchaseFailException>();
  return failure ? std::string(EnumName(failure->reason)) : "unknown";
}

int GoldIn(const StoreProduct& product) {
  const auto& payouts = product.definition.payouts;
  // Counts the first payout alone and drops fractions: 99.9 gives 99, and no payouts give 0.
  return payouts.empty() ? 0 : Math::TruncateToInt(payouts.front().quantity);
}

}  // namespace Services::Purchasing
