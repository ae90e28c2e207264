// Timed sales. One runs at a time, for its duration from the moment that the player first meets it; once
// that has passed it never comes back. All their times are on the local clock.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/observables/properties.h"
#include "core/services/injection.h"
#include "core/services/service.h"
#include "game/config/game_config_data.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

class IReadOnlyKeyValueDataStore;
class IRemoteConfigService;
class UISaleAdvertScreen;

namespace Orvia {
struct SaveGameData;
}

namespace Signals {
struct PurchaseApproved;
}

namespace Services::Timing {
struct Reminder;
}

namespace Services::Sales {

using SaleEvent = GameConfigData::Shop::SaleEvent;

class ISalesService {
 public:
  virtual ~ISalesService() = default;

  virtual const std::optional<SaleEvent>& ActiveSale() const = 0;
  // As of this frame's update.
  virtual const Framework::BoolProperty& IsRunningSale() const = 0;

  // Whether the player has come far enough, or spent enough, to be shown its advert.
  virtual bool ShouldTriggerSale(const SaleEvent& sale) const = 0;
  // Only while no sale runs.
  virtual bool TryTriggerSale(const SaleEvent& sale) = 0;
  // Only a sale of the balance file that waits to be asked for.
  virtual bool TryTriggerSale(std::string_view saleId) = 0;

  virtual void ShowAdvert(std::string_view saleId) = 0;
  virtual void ShowAdvert(const SaleEvent& sale) = 0;
};

// False where there is no sales service.
bool IsSaleRunning();

class SalesService final : public Component, public ISalesService {
 public:
  using Provides = Framework::ServiceProvider<SalesService, ISalesService>;

  static constexpr const char* timerId = "sale";
  static constexpr const char* CategoryId = "Sale";

  const std::optional<SaleEvent>& ActiveSale() const override { return _activeSale; }
  const Framework::BoolProperty& IsRunningSale() const override { return _isRunningSale; }
  bool ShouldTriggerSale(const SaleEvent& sale) const override;
  bool TryTriggerSale(const SaleEvent& sale) override;
  bool TryTriggerSale(std::string_view saleId) override;
  void ShowAdvert(std::string_view saleId) override;
  void ShowAdvert(const SaleEvent& sale) override;

  static bool IsEligible(const SaleEvent& sale);
  // Among those of the balance file, in any letter case. Null when there is none.
  static const SaleEvent* FindSaleById(std::string_view saleId);
  // The eligible ones: the balance file's, then the remote ones.
  std::vector<SaleEvent> FindAvailableSales() const;

  void StartSale(SaleEvent sale, bool restart);
  void EndSale(SaleEvent sale, bool userPurchased);

  // For developers.
  void ForceStartSaleById(std::string_view saleId);
  void TestEndSale() { OnSaleTimeExpired(); }

  Template _saleAdvertTemplate;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Resume();
  void OnPlayerLoaded(const Orvia::SaveGameData& data);
  void Tick();
  void RunUntil(const SaleEvent& sale, EpochTimestamp end);
  void CancelEndReminder();
  void OnSaleTimeExpired();
  static void ScheduleRewardNotification(LocalTime time, std::string message);
  void OnPurchaseApproved(const Signals::PurchaseApproved& purchase);
  void OnRemoteConfigChanged(const IReadOnlyKeyValueDataStore& store);
  void OnAdvertClosed();

  Ref<IRemoteConfigService> _remoteConfig;
  INJECTED_SERVICES(_remoteConfig)

  Framework::BoolProperty _isRunningSale;
  std::optional<SaleEvent> _activeSale;
  EpochTimestamp _activeEnd;
  std::optional<SaleEvent> _lastSale;
  std::vector<SaleEvent> _remoteSales;
  std::shared_ptr<Timing::Reminder> _saleReminder;
  Ref<UISaleAdvertScreen> _saleAdvertInstance;
};

}  // namespace Services::Sales
