/*
 * On waking, builds the channels with localised texts, constructs the handler with them and
 * registers it as the INotificationHandler, then subscribes to the player's energy. An energy
 * change withdraws the energy reminders and, when few lives are left, schedules a new one for the
 * moment the lives timer reaches zero. The handler has to exist before the subscription, because
 * the energy callback uses it unchecked.
 */
#include "online/notifications/orvia_notification_service.h"

#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "player/player.h"

namespace Services::Notification {
namespace {

constexpr int kFewLives = 1;

NotificationChannel ChannelOf(const char* id, std::string_view titleTerm, std::string_view descriptionTerm) {
  return {.id = id,
          .title = ScriptLocalization::Get(titleTerm),
          .description = ScriptLocalization::Get(descriptionTerm),
          .importance = NotificationImportance::High,
          .showsBadge = true,
          .vibrates = true,
          .showsOnLockScreen = true};
}

}  // namespace

void OrviaNotificationService::OnWake() {
  const std::vector channels{
      ChannelOf(Channels::kFreeGift, "NOTIFICATION_CHANNEL_GIFTS_TITLE", "NOTIFICATION_CHANNEL_GIFTS_BODY"),
      ChannelOf(Channels::kSale, "NOTIFICATION_CHANNEL_SALES_TITLE", "NOTIFICATION_CHANNEL_SALES_BODY"),
      ChannelOf(Channels::kEnergy, "NOTIFICATION_CHANNEL_ENERGY_TITLE", "NOTIFICATION_CHANNEL_ENERGY_BODY"),
  };
  // The handler lives inside this component and is registered by its address, so emplacing it a
  // second time would destroy the registered object.
  _provider.emplace(&Vantu::Game::deviceSpecificDataStore(), _smallIconId, _largeIconId, channels);
  Framework::Service::Register<INotificationHandler>(&*_provider);
  Vantu::Game::Player().energy.Subscribe(this, &OrviaNotificationService::OnEnergyChanged, true);
}

void OrviaNotificationService::OnEnergyChanged(int, int current) {
  // Cancelling first keeps reminders from piling up. A fall from 2 to 1 schedules one, a fall from
  // 1 to 0 replaces it, and a rise from 1 to 2 only removes it.
  _provider->CancelCategory(energyRefillChannel, true);
  if (current <= kFewLives) ScheduleRefillReminder();
}

void OrviaNotificationService::ScheduleRefillReminder() {
  const Vantu::Player& player = Vantu::Game::Player();
  // With less than a second on the timer there is no refill worth announcing, and the old reminder
  // is already gone.
  if (player.getTimerSecondsRemaining(livesRefillChannel) < 1) return;

  _provider->Schedule({.title = ScriptLocalization::Get("NOTIFICATION_CHANNEL_ENERGY_TITLE"),
                       .body = ScriptLocalization::Get("ALERT_ENERGY_REFILLED_01"),
                       .category = energyRefillChannel,
                       .fireTime = WallClock::ToUtc(player.getTimerZeroTime(livesRefillChannel).AsDateTime()),
                       .badge = 1});
}

}  // namespace Services::Notification
