/*
 * Derives the gift count and the countdown from one timestamp, the moment at which the bank is
 * full. PlayerTryClaimGift leads to OnTryClaim, which checks the count and lets GrantGift hand a
 * chest to the player. The count falls only in OnClaimed, which answers PlayerClaimedGift by
 * moving the moment one interval later. The moves made here all end in ScheduleRewardRefill, which
 * sets the timer, renews the reminders and saves.
 */
#include "economy/gifts/free_gift_service.h"

#include "core/logging/channel_logger.h"
#include "core/storage/device_prefs_key_value_data_store.h"
#include "economy/chests/chest_generator.h"
#include "economy/gifts/player_gift_chest.h"
#include "economy/timers/real_timer.h"
#include "game/config/game_config.h"
#include "game/config/game_config_fields.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "messaging/hub.h"
#include "messaging/signals/battle.h"
#include "messaging/signals/economy.h"
#include "messaging/signals/interface.h"
#include "online/notifications/notification_handler.h"
#include "online/remote_config/remote_config_service.h"
#include "platform/math/scalars.h"
#include "platform/random/random.h"
#include "player/player.h"

namespace Orvia::Services {

namespace {

namespace Game = Vantu::Game;
using Vantu::RealTimer;

constexpr std::string_view kClaimedKey = "gifts.free.claimed";

const Framework::ChannelLogger logger("Sessioning");

}  // namespace

void FreeGiftService::OnEnable() {
  Framework::InjectServices(this);
  Hub::Subscribe<Signals::PlayerTryClaimGift>(this, &FreeGiftService::OnTryClaim);
  Hub::Subscribe(this, &FreeGiftService::OnClaimed, &FreeGiftService::OnBattleEnd);
  Game::SubscribeGameConfigUpdated({this, &FreeGiftService::OnConfigChanged});
}

void FreeGiftService::OnDisable() {
  Hub::UnsubscribeAll(this);
  // The config subscription is not held by the hub, so UnsubscribeAll does not cover it.
  Game::UnsubscribeGameConfigUpdated({this, &FreeGiftService::OnConfigChanged});
}

void FreeGiftService::OnConfigChanged(const Vantu::GameConfig& config) {
  const GameConfigData::FreeGifts& gifts = config.Data().freeGifts;
  // An interval below one minute falls back to the usual one. Zero would otherwise reach the
  // division and the remainder below as a divisor.
  freeRewardIntervalMinutes = gifts.intervalMinutes >= 1 ? gifts.intervalMinutes : kUsualIntervalMinutes;

  std::vector<Vec2> points;
  // Each point maps the redeals a player holds to the redeals to give.
  for (const MinMaxKey& key : gifts.dropTableKeys) points.emplace_back(key.time, key.max);
  _redealChance = Curve::Smooth(points);
}

bool FreeGiftService::IsAvailable() const { return Game::Player().BattleIndex() >= enableAtBattleIndex; }

std::int64_t FreeGiftService::SecondsUntilFull() const {
  // The upper clamp matters when the timer lies further off than a whole bank, for instance after
  // the interval was shortened: the bank then counts as empty, not as negative.
  return Math::Clamp(Game::Player().getTimerSecondsRemaining(TimerName), 0, MaxInterval());
}

int FreeGiftService::AvailableGifts() const {
  if (!IsAvailable()) return 0;
  // At 240 minutes an interval is 14400 seconds and a bank 28800. With 14402 seconds left this is
  // 14399 / 14400, so 0 gifts; with 14401 left it is 14400 / 14400, so 1. The added second makes
  // the gift appear just as the countdown below reads 0.
  return static_cast<int>((MaxInterval() - SecondsUntilFull() + 1) / UnlockIntervalSeconds());
}

int FreeGiftService::CalcSecondsUntilNextGift() const {
  // With 14402 seconds left this gives 1, with 14401 it gives 0, and with 14400 it starts again at
  // 14399. At 0 the remainder keeps the sign of -1, which is how a full bank yields -1. Change
  // this only together with AvailableGifts.
  return static_cast<int>((SecondsUntilFull() - 1) % UnlockIntervalSeconds());
}

int FreeGiftService::ClaimedGifts() const { return Game::deviceSpecificDataStore().Get<int>(kClaimedKey); }

void FreeGiftService::SetClaimedGifts(int count) { Game::deviceSpecificDataStore().Set(kClaimedKey, count); }

int FreeGiftService::CalcRedealsToGift(int currentRedeals) const {
  // Rounds to the nearest whole number, halves upwards: 2.4 gives 2 and 2.5 gives 3.
  return Math::FloorToInt(_redealChance.Evaluate(static_cast<float>(currentRedeals)) + 0.5f);
}

void FreeGiftService::OnTryClaim() {
  // The check belongs here because the views publish the signal without making sure that a gift is
  // there.
  if (IsClaimPermitted()) return GrantGift();
  Hub::Publish(Signals::ShowNotificationPopup{ScriptLocalization::Get("ALERT_POPUP_GIFT_UNAVAILABLE"), 1});
}

void FreeGiftService::GrantGift() {
  Vantu::Player& player = Game::Player();
  // A copy, so the changes below do not reach the shared balance data.
  GameConfigData::ChestInfo chest = Game::Config().Data().chests.basic;
  _remoteConfigService->TryGetAndParseAs("chests.freeGift", chest);
  // Set after the remote values, so the curve decides the redeals whatever range they carry. Equal
  // bounds leave no room for chance.
  chest.redeals_min = chest.redeals_max = CalcRedealsToGift(player.Redeals());
  player.ClaimFreeGifts(PlayerGiftChest(chestType, Vantu::ScriptHelpers::generateChestContents(chest)));
}

void FreeGiftService::OnClaimed(const Signals::PlayerClaimedGift& signal) {
  // Other gifts announce themselves with the same signal; only this chest type uses up the bank.
  if (signal.gift.chestType != chestType) return;
  SetClaimedGifts(ClaimedGifts() + 1);
  logger.Info("Tea time reward. Redeals are now: {} ", Game::Player().Redeals());
  DelayRewardNotification(freeRewardIntervalMinutes);
}

// Gifts begin with a full bank.
void FreeGiftService::OnBattleEnd(const Signals::PlayerBattleEnd& signal) {
  // Winning battle 2 makes battle 3 next, where gifts begin. At 240 minutes the moment moves back
  // by 480, a whole bank.
  if (signal.won && signal.battleIndex == enableAtBattleIndex - 1)
    DelayRewardNotification(-MaxInterval() / 60);
}

void FreeGiftService::DelayRewardNotification(std::int64_t minutes) {
  const Vantu::Player& player = Game::Player();
  // If the bank is already full, counting starts now, so time spent full earns nothing extra. With
  // an hour left, a claim at 240 minutes makes it five hours; with a full bank it makes it four,
  // which leaves one gift.
  const EpochTimestamp from =
      player.HasTimerExpired(TimerName) ? RealTimer::EpochTimeNow() : player.getTimerZeroTime(TimerName);
  ScheduleRewardRefill(from.AddMinutes(minutes));
}

void FreeGiftService::ScheduleRewardRefill(EpochTimestamp deadline) {
  // The timer is set before the save so that the save contains it.
  Game::Player().setTimerZeroTime(TimerName, deadline);
  ScheduleReminders(deadline);
  Game::Player().savePlayerData(false);
}

void FreeGiftService::ScheduleReminders(EpochTimestamp deadline) const {
  using namespace ::Services::Notification;
  constexpr int kShortestNoticeSeconds = 2;
  constexpr auto kSilently = static_cast<NotificationAlertTypes>(
      static_cast<int>(NotificationAlertTypes::Badge) | static_cast<int>(NotificationAlertTypes::Alert));

  const auto notifications = Framework::Service::Get<INotificationHandler>();
  if (!notifications) return;
  // Old reminders were timed for the former deadline, so they go before new ones are made.
  notifications->CancelCategory(channelName, /*clearDelivered=*/true);

  for (const auto& reminder : Game::Config().Data().freeGifts.reminders) {
    if (reminder.messages.empty()) continue;
    const std::string& message = Random::Pick(reminder.messages);
    const EpochTimestamp time = deadline.AddSeconds(Math::TruncateToInt(reminder.delayMinutes * 60));
    // A moment that has passed, or is less than two seconds away, is skipped. A deadline in the
    // past therefore brings only those reminders whose delay still reaches into the future.
    if (time < RealTimer::EpochTimeNow().AddSeconds(kShortestNoticeSeconds)) continue;

    notifications->Schedule({.title = ScriptLocalization::Get("NOTIFICATION_GIFT_REMINDER_TITLE"),
                             .body = ScriptLocalization::Get(message),
                             .category = channelName,
                             .fireTime = WallClock::ToUtc(time.AsDateTime()),
                             .badge = 1,
                             .alertType = kSilently});
  }
}

void FreeGiftService::ForceRewardNow() { ScheduleRewardRefill(RealTimer::EpochTimeNow()); }

void FreeGiftService::ResetRewardNotification() {
  ScheduleRewardRefill(RealTimer::EpochTimeNow().AddSeconds(MaxInterval()));
}

}  // namespace Orvia::Services
