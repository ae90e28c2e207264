// A gift falls due every few hours, and two can be saved up. The whole bank is one of the player's timers:
// the moment at which it is full.
#pragma once

#include <cstdint>

#include "core/services/injection.h"
#include "core/util/epoch_timestamp.h"
#include "platform/math/curve.h"
#include "platform/scene/component.h"

class IRemoteConfigService;

namespace Signals {
struct PlayerBattleEnd;
struct PlayerClaimedGift;
}  // namespace Signals

namespace Vantu {
class GameConfig;
}

namespace Orvia::Services {

class FreeGiftService : public Component {
 public:
  static constexpr const char* chestType = "basic";
  static constexpr const char* TimerName = "free-gift";
  static constexpr const char* channelName = "free-gift";
  static constexpr int enableAtBattleIndex = 3;
  static constexpr int maxFreeGifts = 2;

  bool IsAvailable() const;
  int AvailableGifts() const;
  bool IsClaimPermitted() const { return AvailableGifts() > 0; }
  // -1 while the bank is full.
  int CalcSecondsUntilNextGift() const;
  std::int64_t UnlockIntervalSeconds() const { return std::int64_t{freeRewardIntervalMinutes} * 60; }
  std::int64_t MaxInterval() const { return maxFreeGifts * UnlockIntervalSeconds(); }

  // On this device.
  int ClaimedGifts() const;
  void SetClaimedGifts(int count);
  // A player who is short of redeals gets more.
  int CalcRedealsToGift(int currentRedeals) const;

  // Moves the moment of a full bank, counting from now if that has passed.
  void DelayRewardNotification(std::int64_t minutes);
  void ScheduleRewardRefill(EpochTimestamp deadline);

  // For developers: these fill the bank, and empty it.
  void ForceRewardNow();
  void ResetRewardNotification();

 private:
  static constexpr int kUsualIntervalMinutes = 240;

  void OnEnable() override;
  void OnDisable() override;
  void OnConfigChanged(const Vantu::GameConfig& config);
  void OnTryClaim();
  void OnClaimed(const Signals::PlayerClaimedGift& signal);
  void OnBattleEnd(const Signals::PlayerBattleEnd& signal);

  std::int64_t SecondsUntilFull() const;
  void GrantGift();
  void ScheduleReminders(EpochTimestamp deadline) const;

  int freeRewardIntervalMinutes = kUsualIntervalMinutes;
  Curve _redealChance;

  Ref<IRemoteConfigService> _remoteConfigService;
  INJECTED_SERVICES(_remoteConfigService)
};

}  // namespace Orvia::Services
