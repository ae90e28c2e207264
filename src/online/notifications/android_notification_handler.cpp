/*
 * Schedules notifications with the device and keeps a list of them, in memory and as JSON in the
 * device store. Schedule sends first and records afterwards, while cancelling and delivery both
 * end in Forget; each of these paths rewrites the stored list. At construction the stored list is
 * compared with what the device knows, and those it has lost are scheduled again if still due.
 */
#include "online/notifications/android_notification_handler.h"

#include <algorithm>

#include "platform/data/json.h"

namespace Services::Notification {
namespace {

using namespace std::chrono;

// The stored form of a fire time.
struct Instant {
  // Splits at midnight UTC. A day and 1.5 seconds after the epoch gives day 1 and nanoOfDay
  // 1500000000. Since floor rounds down, nanoOfDay is not negative even for times before the
  // epoch.
  explicit Instant(UtcTime time)
      : day(static_cast<int>(floor<days>(time).time_since_epoch().count())),
        nanoOfDay(nanoseconds(time - floor<days>(time)).count()) {}

  int day;
  // Needs 64 bits, as a day has 86,400,000,000,000 nanoseconds.
  int64_t nanoOfDay;
};

// NotificationOf reads these same keys, so the two must change together. The alert type is stored
// as its number, so renumbering the enum would change the meaning of stored entries.
Json JsonOf(const Notification& notification) {
  const Instant fireTime(notification.fireTime);
  return Json::Object{{"title", notification.title},
                      {"body", notification.body},
                      {"category", notification.category},
                      {"fireTime", Json::Object{{"days", fireTime.day}, {"nanoOfDay", fireTime.nanoOfDay}}},
                      {"badge", notification.badge},
                      {"alertType", static_cast<int>(notification.alertType)}};
}

Notification NotificationOf(const Json& json) {
  const Json& fireTime = json["fireTime"];
  // Whatever is finer than a millisecond is cut off: 1500400000 nanoseconds come back as 1500
  // milliseconds.
  const auto timeOfDay = duration_cast<milliseconds>(nanoseconds(fireTime["nanoOfDay"].AsInt64()));
  return {.title = json["title"].AsString(),
          .body = json["body"].AsString(),
          .category = json["category"].AsString(),
          .fireTime = UtcTime(days(fireTime["days"].AsInt())) + timeOfDay,
          .badge = json["badge"].AsInt(),
          .alertType = static_cast<NotificationAlertTypes>(json["alertType"].AsInt())};
}

}  // namespace

// Built from the fire time alone, so notifications due at the same instant share a hash. The upper
// half of nanoOfDay is folded in: day 1 with 1500000000 gives 1 ^ 1500000000 ^ 0, which is
// 1500000001.
int Notification::GetHashCode() const {
  const Instant instant(fireTime);
  return instant.day ^ static_cast<int>(instant.nanoOfDay) ^ static_cast<int>(instant.nanoOfDay >> 32);
}

namespace Android {

AndroidNotificationHandler::AndroidNotificationHandler(Ref<IKeyValueDataStore> deviceStore,
                                                       std::string smallIconId, std::string largeIconId,
                                                       const std::vector<NotificationChannel>& channels)
    : _deviceStore(deviceStore), _smallIconId(std::move(smallIconId)), _largeIconId(std::move(largeIconId)) {
  NotificationCentre& centre = NotificationCentre::Get();
  centre.Received += {this, &AndroidNotificationHandler::OnReceived};
  // Channels are registered before the lost notifications are sent again, because those name a
  // channel too.
  for (const NotificationChannel& channel : channels) centre.RegisterChannel(channel);
  SendLostOnesAgain();
}

NotificationHandle AndroidNotificationHandler::Schedule(const Notification& notification) {
  const auto entry = std::make_shared<ScheduledNotification>(notification);
  NotificationCentre::Get().Send({.id = entry->identifier,
                                  .channel = notification.category,
                                  .title = notification.title,
                                  .text = notification.body,
                                  .fireTime = notification.fireTime,
                                  .smallIcon = _smallIconId,
                                  .largeIcon = _largeIconId,
                                  .badge = notification.badge});
  // The list gets its own copy; the caller's handle serves Cancel through its identifier. Save
  // then prunes, so an entry whose fire time has passed leaves the list at once.
  _notifications.push_back(*entry);
  Save();
  return entry;
}

void AndroidNotificationHandler::Cancel(const NotificationHandle& notification, bool clearDelivered) {
  // A null handle, or one of another kind, gives null here and is ignored.
  const auto* entry = dynamic_cast<const ScheduledNotification*>(notification.get());
  if (entry) CancelById(entry->identifier, clearDelivered);
}

void AndroidNotificationHandler::CancelAll(const Criteria& criteria, bool clearDelivered) {
  // Iterates over a copy, because CancelById erases from the list.
  for (const ScheduledNotification& entry : std::vector(_notifications)) {
    if (criteria(entry.notification)) CancelById(entry.identifier, clearDelivered);
  }
}

void AndroidNotificationHandler::CancelById(int id, bool clearDelivered) {
  NotificationCentre& centre = NotificationCentre::Get();
  clearDelivered ? centre.CancelScheduledOrShown(id) : centre.CancelScheduled(id);
  Forget(id);
}

void AndroidNotificationHandler::OnReceived(int id) {
  const auto entry = std::ranges::find(_notifications, id, &ScheduledNotification::identifier);
  // Listeners get a copy, since they may schedule or cancel and so move the entries. For the same
  // reason the entry is then removed by identifier, not through the iterator. An identifier not in
  // the list raises nothing.
  if (entry != _notifications.end()) Delivered(Notification(entry->notification));
  Forget(id);
}

void AndroidNotificationHandler::Forget(int id) {
  std::erase_if(_notifications, [id](const ScheduledNotification& entry) { return entry.identifier == id; });
  Save();
}

// Those that the device still holds stay out of the list. In it, the refill reminder would be cancelled
// at start-up, before the save has said how many lives there are, and nothing would renew it.
void AndroidNotificationHandler::SendLostOnesAgain() {
  // Parsed in full before the loop, as Schedule overwrites the stored text while the loop runs.
  // Text that does not parse is replaced by a default value.
  const Json stored = Json::Parse(_deviceStore->Get(saveKey, "")).value_or(Json());
  for (const Json& entry : stored.Items()) {
    const Notification notification = NotificationOf(entry["notification"]);
    const bool lost =
        NotificationCentre::Get().StatusOf(entry["identifier"].AsInt()) == NotificationStatus::NoRecord;
    if (lost && notification.fireTime >= WallClock::Utc()) Schedule(notification);
  }
}

void AndroidNotificationHandler::Save() {
  const UtcTime now = WallClock::Utc();
  // Entries past their time are dropped at each save, so the list does not grow with notifications
  // whose delivery was never reported.
  std::erase_if(_notifications,
                [now](const ScheduledNotification& entry) { return entry.notification.fireTime < now; });

  Json list = Json::Array{};
  for (const ScheduledNotification& entry : _notifications) {
    list.Add(Json::Object{{"identifier", entry.identifier}, {"notification", JsonOf(entry.notification)}});
  }
  _deviceStore->Set(saveKey, list.Text());
}

}  // namespace Android
}  // namespace Services::Notification
