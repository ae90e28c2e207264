/*
 * Runs the player's real-time timers and the chest slots that depend on them. A timer is a zero
 * time on the local clock, with a length and perhaps a notification message under the same key.
 * Reads go through WithinLength, which checks the zero time against that length and updates both,
 * so even const getters can change stored values. Chest slots tie in through ChestTimer, whose
 * keys name the slot.
 */
#include <algorithm>

#include "economy/chests/chest_generator.h"
#include "economy/rules/countdowns.h"
#include "game/config/game_config.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "messaging/records/reward_contents.h"
#include "messaging/signals/app.h"
#include "online/notifications/notification_handler.h"
#include "player/player.h"

namespace Vantu {
namespace {

// Despite its name, this setting is read as the list of chest kinds that chestSequence steps
// through.
constexpr std::string_view kChestSequence = "chests.unlock_chance";

// Slot 0 gives "PrizeChest0". These keys are written to saves, so another format would no longer
// match the timers in existing ones.
std::string ChestTimer(int slot) { return fmt::format("PrizeChest{}", slot); }

}  // namespace

const OrderedMap<std::string, std::int64_t>& Player::Timers() const {
  const std::int64_t now = Now();
  for (auto& [key, zeroTime] : realTimers) zeroTime = WithinLength(key, zeroTime, now);
  return realTimers;
}

// Gives 0 for an unknown key, which is also a valid time; hasTimer tells the two apart.
EpochTimestamp Player::getTimerZeroTime(Name key) const {
  std::int64_t* zeroTime = realTimers.Find(key);
  if (!zeroTime) return 0;
  *zeroTime = WithinLength(key, *zeroTime, Now());
  return *zeroTime;
}

std::int64_t Player::getTimerSecondsRemaining(Name key) const {
  // Without this check a missing timer would count as one ending in 1970, with time left on it if
  // the clock stood earlier.
  if (!hasTimer(key)) return 0;
  return Countdowns::SecondsLeft(getTimerZeroTime(key).Seconds(), Now());
}

// Any time is a time, 0 and those before 1970 too: a device's clock may be set to one.
void Player::setTimerZeroTime(std::string key, EpochTimestamp timestamp,
                              std::optional<std::int64_t> longestSeconds) {
  realTimers.Set(key, timestamp.Seconds());
  // Without a given length, the time left now becomes the length: 600 seconds ahead gives 600, and
  // a time already past gives 0.
  realTimerLengths.Set(key, std::max<std::int64_t>(longestSeconds.value_or(timestamp.Seconds() - Now()), 0));
  Hub::Publish(Signals::TimerSet{std::move(key)});
}

// Stores the adjusted length itself but only returns the zero time; the caller has to write that
// back. A timer without a length passes unchanged.
std::int64_t Player::WithinLength(Name key, std::int64_t zeroTime, std::int64_t now) const {
  std::int64_t* length = realTimerLengths.Find(key);
  if (!length) return zeroTime;
  const Countdowns::Countdown held = Countdowns::HeldToLength({.zeroTime = zeroTime, .length = *length}, now);
  *length = held.length;
  return held.zeroTime;
}

// A chest's unlock time, for the chest in its slot: a slot with none has nothing to unlock.
std::optional<std::int64_t> Player::LongestTimer(Name key) const {
  if (key == kLivesTimer) return std::int64_t{MaxLives()} * SecondsPerLife();
  for (int slot = 0; slot < kChestSlots; ++slot) {
    if (key != ChestTimer(slot)) continue;
    const std::optional<std::string> kind = getChestReward(slot);
    return kind ? ScriptHelpers::ChestSetting(*kind, "unlock_time") : 0;
  }
  return std::nullopt;
}

// Zero times are taken from the local clock as well; comparing them with UTC would shift each
// timer by the zone's offset.
std::int64_t Player::Now() { return EpochTimestamp(WallClock::Local()).Seconds(); }

void Player::setTimerZeroTime(std::string key, std::int64_t seconds, std::string msg) {
  // Stored before the signal goes out, so that listeners find the message. The overload without a
  // message leaves an earlier one in place.
  realTimerNotifications.Set(key, std::move(msg));
  setTimerZeroTime(std::move(key), seconds);
}

void Player::removeTimer(Name key) {
  realTimerNotifications.Remove(key);
  realTimers.Remove(key);
  realTimerLengths.Remove(key);
}

void Player::SchedulePersistedNotifications() {
  // So that the player never comes back to a timer with seconds still on it.
  constexpr std::chrono::seconds kGrace(60);

  ClearLocalNotifications();
  for (const auto& [id, zeroTime] : Timers()) {
    const std::string message = realTimerNotifications.ValueOr(id, "");
    if (message.empty()) continue;
    const LocalTime runsOut = EpochTimestamp(zeroTime).AsDateTime();
    if (runsOut < WallClock::Local()) continue;

    // Timers without a message or already run out were skipped above. One that ends at 12:00:00
    // notifies at 12:01:00.
    _notificationService->Schedule({.title = ScriptLocalization::Get("NOTIFICATION_CHANNEL_ENERGY_TITLE"),
                                    .body = message,
                                    .category = Services::Notification::Channels::kEnergy,
                                    .fireTime = WallClock::ToUtc(runsOut + kGrace),
                                    .badge = 1});
  }
}

// Not the energy channel, which also carries the notice that the lives are full again.
void Player::ClearLocalNotifications() { _notificationService->CancelCategory("lives", false); }

// ---- Chests and rewards

std::optional<std::string> Player::getChestReward(int location) const {
  const std::string* kind = chestRewards.Find(location);
  if (!kind || location < 0 || location >= kChestSlots) return std::nullopt;
  return *kind;
}

void Player::removeChestReward(int location) {
  chestRewards.Remove(location);
  removeTimer(ChestTimer(location));
}

// Gives -1 when all slots are taken, so addChestReward checks for a free one first.
int Player::getFirstAvailableChestSlot() const {
  for (int slot = 0; slot < kChestSlots; ++slot) {
    if (!chestRewards.Contains(slot)) return slot;
  }
  return -1;
}

bool Player::isCurrentlyUnlockingChest() const {
  for (int slot = 0; slot < kChestSlots; ++slot) {
    if (!HasTimerExpired(ChestTimer(slot))) return true;
  }
  return false;
}

std::string Player::getNextChestInSequence() const {
  if (!forcedChestReward.empty()) return forcedChestReward;
  return Game::Config().getStringFromArray(kChestSequence, chestSequence);
}

void Player::advanceChestSequence() {
  // Wraps at the end: with 4 entries, 3 goes to 0. An empty list also gives 0.
  if (++chestSequence >= Game::Config().getArrayLength(kChestSequence)) chestSequence = 0;
}

void Player::addChestReward() {
  if (!hasAvailableChestSlot()) return;
  lastChestRewardIndex = getFirstAvailableChestSlot();
  // Reads the kind before the sequence advances; the other way round, the current entry would be
  // skipped.
  setChestReward(lastChestRewardIndex, getNextChestInSequence());
  advanceChestSequence();
}

// Records the claim and saves it; paying out the reward is not done here.
void Player::ClaimReward(const RewardContents& reward, std::string type) {
  _claimedRewards.push_back({std::move(type), WallClock::Utc(), reward.ToString()});
  savePlayerData(true);
}

}  // namespace Vantu
