// Runs the wheel's screen: an advert pays for each spin, the winner is drawn before the wheel turns, and what
// is won comes in chests. Anyone may ask for it with Signals::RequestPrizeWheel.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/ads/ads_service.h"
#include "core/observables/properties.h"
#include "core/services/injection.h"
#include "economy/chests/chest_claim.h"
#include "economy/prize_wheel/prize_wheel_definition_asset.h"
#include "economy/prize_wheel/prizes.h"
#include "messaging/records/chest_contents.h"
#include "ui/listening_component.h"

namespace Services {
class IScheduler;
}

namespace Signals {
struct RequestPrizeWheel;
}

namespace PrizeWheel {

class IPrizeWheelService;
class PrizeWheelDismissDialog;
class PrizeWheelPresenter;

class PrizeWheelController : public ListeningComponent {
 public:
  enum class Phases { Offline, Resting, Waiting, Spinning, Winning, Rewarding };

  using ChestContents = Vantu::ScriptHelpers::ChestContents;
  using PrizeCallback = Delegate<void(PrizeHandle)>;

  struct GeneratorOptions {
    // Those whose power may be a prize.
    std::vector<CreatureCodes> creatures;
  };

  Phases Phase() const { return _phase; }
  const PrizeList& Prizes() const { return _prizeList; }
  const Data::PrizeWheelDefinition& WheelDefinition() const { return _cachedWheelDefinition; }
  // One with the id of the last changes nothing.
  void SetWheelDefinition(Data::PrizeWheelDefinition definition);
  bool ShowChestBadge() const { return _showChestBadge; }
  void SetShowChestBadge(bool show) { _showChestBadge = show; }
  AdUnitHandle AdUnit() const;
  int RemainingSpins() const;
  int UsedSpins() const;

  // Only while a prize is to be had.
  void Open(std::string context);
  void Show();
  void Hide();

  void PurgePrizes();
  void RegeneratePrizes(const Data::PrizeWheelDefinition& definition);
  static PrizeList GenerateNewPrizeList(const Data::PrizeWheelDefinition& definition,
                                        GeneratorOptions options);
  // Null for an unknown type, and for a power when nobody needs one.
  static PrizeHandle CreatePrize(GeneratorOptions& options, const Data::PrizeWheelDefinition::Reward& reward);
  void LockPrize(int index);

  // Shows the advert, and spins if that is watched.
  bool TrySpinWheel(PrizeCallback onDone = {});
  void SpinWheel(PrizeCallback onDone = {});
  // Never a segment that was won in this session; none when nothing can be.
  std::optional<int> SimulateSpin() const;

  static ChestContents PrizeToChest(const Prizes::IPrize& prize);
  // Locked prizes give none.
  static std::vector<ChestContents> PrizesToChests(const PrizeList& prizes);

  // For developers.
  void DebugSimulateSpins(int iterations) const;
  void TestPopulate(std::string_view definitionId);
  void GenerateWheel(const Data::PrizeWheelDefinitionAsset& asset) { RegeneratePrizes(asset.Definition()); }

  Framework::BoolProperty isVisible;
  Event<> Opening;
  Event<> Spin;
  // Before the spin is counted.
  Event<PrizeHandle> Won;
  Event<> Closing;

  Ref<PrizeWheelPresenter> _presenter;
  Ref<PrizeWheelDismissDialog> _confirmDialog;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override { Hide(); }
  void OnUpdate() override;
  void OnDisable() override;
  void OnRequested(const Signals::RequestPrizeWheel& request);
  void OnDismissed();

  std::vector<float> DrawWeights() const;
  void OnPrizeWon(int winnerIndex, PrizeHandle prize);
  // Each is claimed already, and all of them saved together as the wheel stopped.
  Routine PresentPrizes(std::vector<Vantu::ClaimedChest> chests, Action onDone);
  void FinishSpin(int winnerIndex, bool wonEverything);

  bool _showChestBadge = true;
  Phases _phase = Phases::Offline;
  Data::PrizeWheelDefinition _cachedWheelDefinition;
  std::string _cachedContext;
  PrizeList _prizeList;
  std::vector<int> _winnersSoFar;
  std::shared_ptr<Services::Ads::ShowRewardAdRequest> _pendingAdRequest;

  Ref<IPrizeWheelService> _service;
  Ref<Services::Ads::IAdsService> _adsService;
  Ref<Services::IScheduler> _scheduler;
  INJECTED_SERVICES(_service, _adsService, _scheduler)
};

}  // namespace PrizeWheel
