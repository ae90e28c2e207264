// When the prize wheel may be spun. A session lasts from opening the wheel to closing it; the wait for the
// next begins on closing, and only if the wheel was spun. Each spin is spent as it stops, should the game be
// closed before the wheel is.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "analytics/ads/ad_unit.h"
#include "core/services/injection.h"
#include "economy/prize_wheel/prize_wheel_definition_asset.h"
#include "economy/prize_wheel/weighting_schemes.h"
#include "platform/scene/component.h"

class IReadOnlyKeyValueDataStore;
class IRemoteConfigService;

namespace Services {
class ISaveGameService;
namespace Ads {
class IAdsService;
}
}  // namespace Services

namespace PrizeWheel {

class IPrizeSelector;

class IPrizeWheelService {
 public:
  virtual ~IPrizeWheelService() = default;

  // The player has come far enough.
  virtual bool IsAvailable() const = 0;
  virtual int UsedSpins() const = 0;
  virtual int RemainingSpins() const = 0;
  // As of the last frame.
  virtual int RemainingSeconds() const = 0;
  virtual AdUnitHandle AdUnit() const = 0;
  virtual Data::PrizeWheelDefinition FetchBestWheel() const = 0;
  virtual std::vector<Fraction> CalcProbabilities(const PrizeList& prizes) const = 0;
  virtual bool IsPrizeAvailable() const = 0;
  virtual bool IsAdAvailable() const = 0;
  virtual void Claim() = 0;
  // Ends the wait for the next spin.
  virtual void ForceAvailable() = 0;

  bool IsReadyToSpin() const { return IsPrizeAvailable() && IsAdAvailable(); }
};

struct PrizeWheelSession {
  AdUnitHandle adUnit;
  int usedSpins = 0;
  int maxSpins = 0;
};

class PrizeWheelService : public Component, public IPrizeWheelService {
 public:
  using Provides = Framework::ServiceProvider<PrizeWheelService, IPrizeWheelService>;
  static constexpr std::string_view kTemplate = "PrizeWheelService";

  bool IsAvailable() const override;
  int UsedSpins() const override;
  int RemainingSpins() const override;
  int RemainingSeconds() const override { return _remainingSeconds; }
  AdUnitHandle AdUnit() const override { return _adUnit; }
  Data::PrizeWheelDefinition FetchBestWheel() const override;
  std::vector<Fraction> CalcProbabilities(const PrizeList& prizes) const override;
  bool IsPrizeAvailable() const override;
  bool IsAdAvailable() const override;
  void Claim() override;
  void ForceAvailable() override { ForceRemainingTimeSec(0); }

  const PrizeWheelSession& ActiveSession() const { return _activeSession; }
  void StartSession() { _activeSession = {_adUnit, 0, _maxSpins}; }
  void EndSession();
  void ForceRemainingTimeSec(float seconds);

  int ClaimIntervalSec() const { return _claimIntervalSec; }
  void SetClaimIntervalSec(int seconds) { _claimIntervalSec = seconds; }
  int MaxSpins() const { return _maxSpins; }
  // Holds for the session that is under way, too.
  void SetMaxSpins(int spins) { _maxSpins = _activeSession.maxSpins = spins; }
  IPrizeWeightingScheme& WeightingScheme() const;

  // The wheel that is shown when there is no selector.
  Data::PrizeWheelDefinitionAsset _defaultPrizes;
  Ref<IPrizeSelector> _prizeSelector;
  std::shared_ptr<IPrizeWeightingScheme> _weightingScheme;
  AdUnitHandle _adUnit;

 private:
  void OnEnable() override;
  void OnStart() override { StartSession(); }
  void OnUpdate() override { _remainingSeconds = CalcRemainingSeconds(); }
  void OnDisable() override;
  void OnSpun();
  void OnClosed();

  int CalcRemainingSeconds() const;
  // Unix seconds, in UTC unlike the player's timers. The player keeps it, and saves it.
  static std::int64_t LastClaimedInstant();
  // On the player only: whoever stamps it saves.
  static void StampLastClaim(std::int64_t unixSeconds);
  void SetLastClaim(std::int64_t unixSeconds, bool upload);

  int _claimIntervalSec = 600;
  int _maxSpins = 1;
  PrizeWheelSession _activeSession{nullptr, 0, _maxSpins};
  int _remainingSeconds = 0;

  Ref<Services::ISaveGameService> _saveGameService;
  Ref<Services::Ads::IAdsService> _adsService;
  INJECTED_SERVICES(_saveGameService, _adsService)
};

// Lets the remote configuration set the number of spins and the wait.
class PrizeWheelRemoteOverride : public Component {
 public:
  Ref<PrizeWheelService> _service;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Apply(const IReadOnlyKeyValueDataStore& config);

  Ref<IRemoteConfigService> _remoteConfig;
  INJECTED_SERVICES(_remoteConfig)
};

}  // namespace PrizeWheel

// For a scene that runs without the bootstrap.
class RegisterPrizeWheelService : public Component {
 public:
  Ref<PrizeWheel::PrizeWheelService> _service;

 private:
  void OnWake() override { Framework::Service::Register<PrizeWheel::IPrizeWheelService>(_service); }
};
