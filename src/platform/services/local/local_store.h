// A store that charges nothing. It asks on a sheet, and writes each purchase down before delivering it,
// so one that the game never confirms is delivered again at the next start.
#pragma once

#include <map>

#include "platform/device/stored_json.h"
#include "platform/services/local/local_service.h"
#include "platform/services/store.h"

class LocalStore final : public Store, public LocalService, public LocalInstance<LocalStore> {
 public:
  enum Button { kBuy, kCancel };
  enum class Listing { Available, Unavailable, Unknown };

  LocalStore() : LocalService("store") {}

  void Initialise(std::vector<ProductDefinition> products, Ref<StoreListener> listener) override;
  StoreProductHandle FindProduct(std::string_view id) const override;
  void InitiatePurchase(StoreProductHandle product) override;
  void ConfirmPurchase(const StoreProduct& product) override;

  // From the next initialisation on. Products are available unless set otherwise.
  void SetListing(std::string id, Listing listing) { _listings[std::move(id)] = listing; }

  // The next time the player presses Buy.
  void RefuseNextPurchase(PurchaseFailureReason reason) { _nextRefusal = reason; }

  std::size_t UnconfirmedCount() { return _unconfirmed->Size(); }

 private:
  void CompleteInitialisation(const std::vector<ProductDefinition>& definitions);
  void AskPlayer(StoreProductHandle product);
  void CompletePurchase(StoreProductHandle product, int button);
  void Deliver(const std::string& transactionId);
  void Confirm(const std::string& transactionId);
  void Fail(StoreProductHandle product, PurchaseFailureReason reason);

  Ref<StoreListener> _listener;
  std::map<std::string, std::shared_ptr<StoreProduct>, std::less<>> _products;
  std::map<std::string, Listing> _listings;
  StoredJson _unconfirmed{"services/store_unconfirmed.json"};  // By transaction id, oldest first.
  std::string _beingDelivered;
  std::optional<PurchaseFailureReason> _nextRefusal;
  bool _asking = false;
};
