// Reminders that the device shows at a set time.
#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/services/outside_service.h"
#include "platform/time/wall_clock.h"

enum class NotificationImportance { None, Low, Normal, High };

struct NotificationChannel {
  std::string id;
  std::string title;
  std::string description;
  NotificationImportance importance = NotificationImportance::Normal;
  bool showsBadge = false;
  bool vibrates = false;
  bool flashesLights = false;
  bool overridesDoNotDisturb = false;
  bool showsOnLockScreen = false;
};

struct DeviceNotification {
  int id = 0;
  std::string channel;
  std::string title;
  std::string text;
  UtcTime fireTime;
  std::string smallIcon;
  std::string largeIcon;
  int badge = 0;
  bool clearedByTap = false;
};

enum class NotificationStatus { CannotTell, NoRecord, Scheduled, Shown };

class NotificationCentre : public OutsideService<NotificationCentre> {
 public:
  static NotificationCentre& Default();

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;

  // Replaces any notification with the same id.
  virtual void Send(const DeviceNotification& notification) = 0;
  virtual void CancelScheduled(int id) = 0;
  virtual void CancelScheduledOrShown(int id) = 0;
  virtual NotificationStatus StatusOf(int id) = 0;

  // With the id of one that falls due while the game runs.
  Event<int> Received;
};
