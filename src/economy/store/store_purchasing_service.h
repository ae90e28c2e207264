// The game's only way to the store. A purchase is confirmed only after somebody has paid it out, so one that
// is cut short at any point is delivered again at the next start.
#pragma once

#include "core/observables/key_value_store_property.h"
#include "core/services/injection.h"
#include "core/services/service.h"
#include "economy/store/purchasing.h"
#include "platform/scene/component.h"

namespace Orvia {

class StorePurchasingService final : public Component,
                                     public ::Services::Purchasing::IPurchasing,
                                     public StoreListener {
 public:
  using Provides = Framework::ServiceProvider<StorePurchasingService, IPurchasing>;
  using PurchaseRequest = std::shared_ptr<::Services::Purchasing::StorePurchaseRequest>;

  void AddUnclaimedPurchase(ClaimHandler handler) override;
  void RemoveUnclaimedPurchase(const ClaimHandler& handler) override { std::erase(_claimHandlers, handler); }
  bool IsInitialised() const override { return _isInitialised; }
  const std::vector<ProductSpecification>& AvailableSpecifications() const override { return _specs; }
  const std::vector<StoreProductHandle>& AvailableProducts() const override { return _cachedProducts; }
  void RequestPurchase(PurchaseRequest request) override;
  bool FindProductById(std::string_view productId, StoreProductHandle& product) const override;
  void Initialise(std::vector<ProductSpecification> specs) override;

  // Paid for, and still owed to the player.
  const std::vector<StoreProductHandle>& UnclaimedProducts() const { return _unclaimedProducts; }

  void OnInitialized() override;
  void OnInitializeFailed(StoreInitialisationFailure reason) override;
  PurchaseProcessing ProcessPurchase(StoreProductHandle product) override;
  void OnPurchaseFailed(StoreProductHandle product, PurchaseFailureReason reason) override;
  void OnDeferred(StoreProductHandle product) override;

  float _retryIntervalSec = 5;

 private:
  void OnDestroy() override { Destroyed(*this); }

  Routine InitialiseStorePurchaseWithRetryRoutine(std::vector<ProductSpecification> specs);
  void AttemptInitialisation(const std::vector<ProductSpecification>& specs);
  void ReportInterruptedPurchase();
  // The earliest for that product, or null.
  PurchaseRequest TakePendingRequest(const StoreProduct& product);
  bool OfferToClaimHandlers(StoreProductHandle product);
  static void ReportPurchaseBug(const std::string& productId, const std::string& context);

  std::vector<ProductSpecification> _specs;
  std::vector<StoreProductHandle> _cachedProducts;  // One to a specification.
  std::vector<PurchaseRequest> _queuedRequests;     // Waiting for the store to be ready.
  std::vector<PurchaseRequest> _pendingRequests;    // Waiting for its answer.
  std::vector<ClaimHandler> _claimHandlers;
  std::vector<StoreProductHandle> _unclaimedProducts;
  std::optional<Framework::KeyValueStoreProperty<std::optional<std::string>>> _pendingPurchaseId;
  bool _pendingInitRequest = false;
  bool _isInitialised = false;
  RoutineHandle _initRoutine;
};

// Puts the balance file's gold packs on sale.
class PurchasingServiceDefaultSpecs final : public Component {
 public:
  void Initialise();

 private:
  void OnWake() override { Framework::InjectServices(this); }
  void OnStart() override { Initialise(); }

  Ref<::Services::Purchasing::IPurchasing> _service;
  INJECTED_SERVICES(_service)
};

}  // namespace Orvia
