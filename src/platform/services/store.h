// The store that sells the game's products.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/ref.h"
#include "platform/services/outside_service.h"

BOOST_DEFINE_ENUM_CLASS(ProductType, Consumable, NonConsumable, Subscription)
BOOST_DEFINE_ENUM_CLASS(StoreInitialisationFailure, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)
BOOST_DEFINE_ENUM_CLASS(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending,
                        ProductUnavailable, SignatureInvalid, UserCancelled, PaymentDeclined,
                        DuplicateTransaction, Unknown)

struct ProductPayout {
  std::string subtype;  // "coins"
  double quantity = 0;
};

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  std::vector<ProductPayout> payouts;
  double listPrice = 0;  // In dollars, for a store with no price list of its own, such as the local one.
};

struct StoreProduct {
  ProductDefinition definition;
  bool availableToPurchase = false;
  double price = 0;
  std::string priceText;     // "$4.99"
  std::string currencyCode;  // "USD"
  // Both of the purchase last delivered.
  std::string transactionId;
  std::string receipt;
};

// The store has one object for each product, so handles compare by identity.
using StoreProductHandle = std::shared_ptr<const StoreProduct>;

enum class PurchaseProcessing { Complete, Pending };

class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(StoreInitialisationFailure reason) = 0;

  // Complete confirms the purchase. One left unconfirmed is delivered again at the next initialisation.
  virtual PurchaseProcessing ProcessPurchase(StoreProductHandle product) = 0;
  virtual void OnPurchaseFailed(StoreProductHandle product, PurchaseFailureReason reason) = 0;

  // The purchase waits for someone else's approval.
  virtual void OnDeferred(StoreProductHandle product) = 0;
};

class Store : public OutsideService<Store> {
 public:
  static Store& Default();

  virtual void Initialise(std::vector<ProductDefinition> products, Ref<StoreListener> listener) = 0;

  // Null when the store does not know the id, or is not initialised.
  virtual StoreProductHandle FindProduct(std::string_view id) const = 0;

  virtual void InitiatePurchase(StoreProductHandle product) = 0;

  // Confirms the purchase that is being delivered, else the earliest unconfirmed one of the product.
  virtual void ConfirmPurchase(const StoreProduct& product) = 0;
};
