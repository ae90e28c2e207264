/*
 * Waits for the player to enter the map, and publishes the permission request when enough battles
 * have been reached and no prompt is on record as served. After asking, the component destroys its
 * own object.
 */
#include "online/notifications/push_notification_tracker.h"

#include "game/run.h"
#include "game/save/save_game_service.h"
#include "messaging/signals/map.h"
#include "messaging/signals/online.h"
#include "player/player.h"

namespace {

constexpr int kFirstBattleIndexToAsk = 2;

}  // namespace

void PushNotificationTracker::OnEnable() {
  Hub::Subscribe<Signals::PlayerMapEnter>(this, &PushNotificationTracker::OnMapEntered);
  Hub::Subscribe<PushNotificationsServed>(this, &PushNotificationTracker::OnPromptServed);
}

void PushNotificationTracker::OnDisable() { Hub::UnsubscribeAll(this); }

void PushNotificationTracker::OnMapEntered() {
  const Vantu::Player& player = Vantu::Game::Player();
  // Indices 0 and 1 are too early and 2 is the first that passes. An early return leaves the
  // component in place, so the next map entry checks again.
  if (player.BattleIndex() < kFirstBattleIndexToAsk || player.stats.pushNotificationPromptServed) return;
  Hub::Publish(RequestPushNotifications());
  Destroy(Object());
}

void PushNotificationTracker::OnPromptServed() {
  Vantu::Game::Player().stats.pushNotificationPromptServed = true;
  Vantu::Game::SaveGame()->Save(false, "unknown");
}
