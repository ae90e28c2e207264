// Reminders of timers that run out while the game is closed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/event.h"
#include "platform/time/wall_clock.h"

namespace Services::Notification {

// Bit flags.
enum class NotificationAlertTypes { None = 0, Badge = 1, Sound = 2, Alert = 4, All = Badge | Sound | Alert };

namespace Channels {
inline constexpr const char* kFreeGift = "free-gift";
inline constexpr const char* kSale = "Sale";
inline constexpr const char* kEnergy = "energy";
}  // namespace Channels

struct Notification {
  std::string title;
  std::string body;
  std::string category;  // One of Channels.
  UtcTime fireTime;
  int badge = 0;
  NotificationAlertTypes alertType = NotificationAlertTypes::All;

  // Also its id on the device, so of two that fire at the same instant the later replaces the earlier.
  int GetHashCode() const;
};

struct IScheduledNotification {
  virtual ~IScheduledNotification() = default;
};

using NotificationHandle = std::shared_ptr<const IScheduledNotification>;

class INotificationHandler {
 public:
  using Criteria = std::function<bool(const Notification&)>;

  virtual ~INotificationHandler() = default;

  // For one that falls due while the game runs.
  Event<const Notification&> Delivered;

  virtual NotificationHandle Schedule(const Notification& notification) = 0;

  // With clearDelivered, one that is already showing is taken down too.
  virtual void Cancel(const NotificationHandle& notification, bool clearDelivered) = 0;
  virtual void CancelAll(const Criteria& criteria, bool clearDelivered) = 0;

  void CancelCategory(std::string_view category, bool clearDelivered) {
    CancelAll([category](const Notification& notification) { return notification.category == category; },
              clearDelivered);
  }
};

// For platforms without notifications.
class NoNotificationHandler final : public INotificationHandler, public Tracked {
 public:
  struct NoScheduledNotification : IScheduledNotification {};

  NotificationHandle Schedule(const Notification&) override {
    return std::make_shared<NoScheduledNotification>();
  }
  void Cancel(const NotificationHandle&, bool) override {}
  void CancelAll(const Criteria&, bool) override {}
};

}  // namespace Services::Notification
