// Keeps notifications across runs and tells the game when one falls due. With the game closed there is
// nobody to show them, so those that fell due meanwhile simply count as shown.
#pragma once

#include "platform/device/stored_json.h"
#include "platform/services/local/local_service.h"
#include "platform/services/notification_centre.h"

class LocalNotificationCentre final : public NotificationCentre,
                                      public LocalService,
                                      public LocalInstance<LocalNotificationCentre> {
 public:
  LocalNotificationCentre();

  void RegisterChannel(const NotificationChannel& channel) override;
  void Send(const DeviceNotification& notification) override;
  void CancelScheduled(int id) override;
  void CancelScheduledOrShown(int id) override;
  NotificationStatus StatusOf(int id) override;

 private:
  void AnnounceThoseDue();
  void ForgetOldOnes();

  StoredJson _notifications{"services/notifications.json"};  // By id.
  UtcTime _announcedUntil = WallClock::Utc();
};
