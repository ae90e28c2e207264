#include "platform/services/local/local_notification_centre.h"

#include "platform/scene/frame.h"

namespace {

constexpr std::chrono::days kKeptAfterShowing{7};

UtcTime FireTimeOf(const Json& notification) {
  return UtcTime(std::chrono::milliseconds(notification["fireTime"].AsInt64()));
}

}  // namespace

NotificationCentre& NotificationCentre::Default() { return LocalNotificationCentre::Instance(); }

LocalNotificationCentre::LocalNotificationCentre() : LocalService("notifications") {
  Frame::On(Frame::Phase::Services) += {this, &LocalNotificationCentre::AnnounceThoseDue};
}

void LocalNotificationCentre::RegisterChannel(const NotificationChannel& channel) {
  Record("RegisterChannel", {{"id", channel.id},
                             {"title", channel.title},
                             {"description", channel.description},
                             {"importance", static_cast<int>(channel.importance)}});
}

void LocalNotificationCentre::Send(const DeviceNotification& notification) {
  const Json::Object entry{{"id", notification.id},
                           {"channel", notification.channel},
                           {"title", notification.title},
                           {"text", notification.text},
                           {"fireTime", notification.fireTime.time_since_epoch().count()},
                           {"badge", notification.badge}};
  Record("Send", entry);
  if (IsFailing()) return;
  ForgetOldOnes();
  _notifications->Set(std::to_string(notification.id), entry);
  _notifications.Save();
}

void LocalNotificationCentre::CancelScheduled(int id) {
  if (StatusOf(id) == NotificationStatus::Scheduled) CancelScheduledOrShown(id);
}

void LocalNotificationCentre::CancelScheduledOrShown(int id) {
  Record("Cancel", {{"id", id}});
  if (_notifications->Remove(std::to_string(id))) _notifications.Save();
}

NotificationStatus LocalNotificationCentre::StatusOf(int id) {
  if (Condition() != ServiceCondition::Working) return NotificationStatus::CannotTell;
  const Json* notification = _notifications->Find(std::to_string(id));
  if (!notification) return NotificationStatus::NoRecord;
  return FireTimeOf(*notification) > WallClock::Utc() ? NotificationStatus::Scheduled
                                                      : NotificationStatus::Shown;
}

void LocalNotificationCentre::AnnounceThoseDue() {
  const UtcTime now = WallClock::Utc();
  const UtcTime since = std::exchange(_announcedUntil, now);
  std::vector<int> due;
  for (const auto& [key, notification] : _notifications->Members()) {
    const UtcTime fireTime = FireTimeOf(notification);
    if (fireTime > since && fireTime <= now) due.push_back(notification["id"].AsInt());
  }
  for (const int id : due) Received.RaiseGuarded(id);
}

void LocalNotificationCentre::ForgetOldOnes() {
  const UtcTime oldestKept = WallClock::Utc() - kKeptAfterShowing;
  for (const std::string& key : _notifications->Members().Keys()) {
    if (FireTimeOf((*_notifications)[key]) < oldestKept) _notifications->Remove(key);
  }
}
