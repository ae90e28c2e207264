#include "economy/prize_wheel/prize_wheel_service.h"

#include "analytics/ads/ads_service.h"
#include "core/logging/channel_logger.h"
#include "core/storage/key_value_data_store.h"
#include "economy/prize_wheel/prize_selector.h"
#include "economy/timers/real_timer.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "messaging/hub.h"
#include "messaging/signals/economy.h"
#include "online/remote_config/remote_config_service.h"
#include "platform/math/scalars.h"
#include "player/player.h"

namespace PrizeWheel {

namespace {

namespace Game = Vantu::Game;

constexpr int kFirstBattleWithWheel = 4;
// What a save says of a wheel never spun: any other time is a claim, one before 1970 too.
constexpr std::int64_t kNeverClaimed = 0;

const Framework::ChannelLogger logger("PrizeWheel");

std::int64_t Now() { return Vantu::RealTimer::EpochTimeUtcNow(); }

}  // namespace

void PrizeWheelService::OnEnable() {
  Framework::InjectServices(this);
  Hub::Subscribe<Signals::PrizeWheelPresented>(this, &PrizeWheelService::StartSession);
  Hub::Subscribe<Signals::PlayerSpunPrizeWheel>(this, &PrizeWheelService::OnSpun);
  Hub::Subscribe<Signals::PrizeWheelClosed>(this, &PrizeWheelService::OnClosed);
}

void PrizeWheelService::OnDisable() { Hub::UnsubscribeAll(this); }

bool PrizeWheelService::IsAvailable() const { return Game::Player().BattleIndex() >= kFirstBattleWithWheel; }

int PrizeWheelService::UsedSpins() const { return IsAvailable() ? _activeSession.usedSpins : 0; }

int PrizeWheelService::RemainingSpins() const {
  const auto& [adUnit, used, allowed] = _activeSession;
  return IsAvailable() && allowed > used ? allowed - used : 0;
}

bool PrizeWheelService::IsPrizeAvailable() const {
  return RemainingSpins() > 0 && CalcRemainingSeconds() == 0;
}

bool PrizeWheelService::IsAdAvailable() const {
  return IsAvailable() && Game::IsInternetAvailable && _adsService->IsAvailable() &&
         _adsService->RewardedAds()->IsAdLoaded(_adUnit);
}

// A clock that is set back costs one interval at most. The wait begins when the wheel closes: while it is
// open after a spin, that spin's time stands only for a game that is closed before the wheel is.
int PrizeWheelService::CalcRemainingSeconds() const {
  if (LastClaimedInstant() == kNeverClaimed || _activeSession.usedSpins > 0) return 0;
  const double left =
      static_cast<double>(LastClaimedInstant()) + _claimIntervalSec - static_cast<double>(Now());
  return Math::Clamp(Math::CeilToInt(left), 0, std::max(0, _claimIntervalSec));
}

Data::PrizeWheelDefinition PrizeWheelService::FetchBestWheel() const {
  return _prizeSelector ? _prizeSelector->PickWheel(Game::Player()) : _defaultPrizes.Definition();
}

IPrizeWeightingScheme& PrizeWheelService::WeightingScheme() const {
  return _weightingScheme ? *_weightingScheme : DefaultWeightingScheme::instance;
}

std::vector<Fraction> PrizeWheelService::CalcProbabilities(const PrizeList& prizes) const {
  return WeightingScheme().CalcProbabilities(prizes);
}

void PrizeWheelService::Claim() { logger.Info("Prize claimed"); }

// The spin is spent as the wheel stops, in the save that credits its prize: a game closed while the prize
// shows, before the wheel does, has no spin to give again.
void PrizeWheelService::OnSpun() {
  ++_activeSession.usedSpins;
  StampLastClaim(Now());
}

void PrizeWheelService::OnClosed() {
  if (_activeSession.usedSpins > 0) EndSession();
}

void PrizeWheelService::EndSession() { SetLastClaim(Now(), /*upload=*/true); }

void PrizeWheelService::ForceRemainingTimeSec(float seconds) {
  SetLastClaim(Now() - _claimIntervalSec + Math::CeilToInt(seconds), /*upload=*/false);
  logger.Info("Forced prize wheel to {} seconds with {} seconds remaining.", seconds, _remainingSeconds);
}

std::int64_t PrizeWheelService::LastClaimedInstant() { return Game::Player().lastPrizeWheelClaimUnixTime; }

// A claim at the very turn of 1970 is kept a second early, and so waits a second less.
void PrizeWheelService::StampLastClaim(std::int64_t unixSeconds) {
  Game::Player().lastPrizeWheelClaimUnixTime = unixSeconds == kNeverClaimed ? unixSeconds - 1 : unixSeconds;
}

void PrizeWheelService::SetLastClaim(std::int64_t unixSeconds, bool upload) {
  StampLastClaim(unixSeconds);
  StartSession();
  _saveGameService->Save(upload);
}

void PrizeWheelRemoteOverride::OnEnable() {
  Framework::InjectServices(this);
  _remoteConfig->Subscribe({this, &PrizeWheelRemoteOverride::Apply});
}

void PrizeWheelRemoteOverride::OnDisable() {
  if (_remoteConfig) _remoteConfig->Unsubscribe({this, &PrizeWheelRemoteOverride::Apply});
}

void PrizeWheelRemoteOverride::Apply(const IReadOnlyKeyValueDataStore& config) {
  if (int spins = 0; config.TryGet("prizeWheel.maxSpins", spins)) _service->SetMaxSpins(spins);
  if (int seconds = 0; config.TryGet("prizeWheel.claimIntervalSec", seconds))
    _service->SetClaimIntervalSec(seconds);
}

}  // namespace PrizeWheel
