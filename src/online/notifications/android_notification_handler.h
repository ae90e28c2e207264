// Schedules notifications at the device's notification centre, and keeps a list of them across runs so
// that any the device has lost can be sent again.
#pragma once

#include <vector>

#include "core/storage/key_value_data_store.h"
#include "online/notifications/notification_handler.h"
#include "platform/services/notification_centre.h"

namespace Services::Notification::Android {

struct ScheduledNotification : IScheduledNotification {
  explicit ScheduledNotification(Notification scheduled)
      : identifier(scheduled.GetHashCode()), notification(std::move(scheduled)) {}

  // Members are initialised in declaration order, so identifier has to stay above notification.
  // The hash is then taken while the parameter still holds its contents; with the two swapped it
  // would be read from an object already moved from.
  int identifier;
  Notification notification;
};

class AndroidNotificationHandler final : public INotificationHandler, public Tracked {
 public:
  static constexpr const char* saveKey = "android/notifications/";

  AndroidNotificationHandler(Ref<IKeyValueDataStore> deviceStore, std::string smallIconId,
                             std::string largeIconId, const std::vector<NotificationChannel>& channels);

  NotificationHandle Schedule(const Notification& notification) override;
  void Cancel(const NotificationHandle& notification, bool clearDelivered) override;
  // CancelCategory in the base class ends up here. Its predicate holds only a view of the category
  // text, so criteria has to be used within the call and not kept for later.
  void CancelAll(const Criteria& criteria, bool clearDelivered) override;

  // Counts the entries of this handler's own list and does not ask the device.
  int Count() const { return static_cast<int>(_notifications.size()); }

 private:
  void OnReceived(int id);
  void CancelById(int id, bool clearDelivered);
  void Forget(int id);
  void SendLostOnesAgain();
  void Save();

  Ref<IKeyValueDataStore> _deviceStore;
  std::string _smallIconId;
  std::string _largeIconId;
  std::vector<ScheduledNotification> _notifications;
};

}  // namespace Services::Notification::Android
