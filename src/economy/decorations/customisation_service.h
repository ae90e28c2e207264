// What the village's decorations cost: the balance file's prices, until the remote configuration has others.
#pragma once

#include <vector>

#include "core/services/injection.h"
#include "core/services/service.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

class IReadOnlyKeyValueDataStore;
class IRemoteConfigService;

namespace Orvia::Services {

// Callbacks receive the service itself rather than a snapshot, so a listener reads whichever
// prices it needs through the getters.
class ICustomisationService {
 public:
  using Callback = Delegate<void(const ICustomisationService&)>;

  virtual ~ICustomisationService() = default;

  // Also calls it at once.
  virtual void Subscribe(Callback onUpdate) = 0;
  // Pass a delegate equal to the one given to Subscribe, as that is what gets removed.
  virtual void Unsubscribe(const Callback& onUpdate) = 0;

  virtual bool CanBuyDecorations() const = 0;
  // One price for each successive placement.
  virtual const std::vector<int>& PlacementGoldCost() const = 0;
  virtual int RedecorationGoldCost() const = 0;
};

class CustomisationServiceProvider final : public Component, public ICustomisationService {
 public:
  using Provides = Framework::ServiceProvider<CustomisationServiceProvider, ICustomisationService>;

  void Subscribe(Callback onUpdate) override;
  void Unsubscribe(const Callback& onUpdate) override { Updated -= onUpdate; }
  bool CanBuyDecorations() const override { return _canBuyDecorations; }
  // Refers to the live list, which a remote update overwrites. Copy it if the prices must outlast
  // the call.
  const std::vector<int>& PlacementGoldCost() const override { return _placementGoldCost; }
  int RedecorationGoldCost() const override { return _redecorationGoldCost; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  // Overwrites the prices first and raises Updated last, so listeners see the new set together.
  void OnRemoteConfigChanged(const IReadOnlyKeyValueDataStore& remote);

  Ref<IRemoteConfigService> _remoteConfig;
  INJECTED_SERVICES(_remoteConfig)

  Event<const ICustomisationService&> Updated;
  std::vector<int> _placementGoldCost;
  int _redecorationGoldCost = 0;
  // Stays false until OnEnable has read the balance data, while the price list is still empty and
  // the redecoration price is 0.
  bool _canBuyDecorations = false;
};

}  // namespace Orvia::Services
