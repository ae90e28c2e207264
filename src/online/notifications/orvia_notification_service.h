// Sets up the notification channels, registers the handler, and keeps the lives-refilled reminder current.
#pragma once

#include "online/notifications/android_notification_handler.h"
#include "platform/scene/component.h"

namespace Services::Notification {

class OrviaNotificationService : public Component {
 public:
  static constexpr const char* kTemplate = "Services/Notifications";
  static constexpr const char* livesRefillChannel = "lives";  // The name of the player's timer.
  static constexpr const char* energyRefillChannel = Channels::kEnergy;

  std::string _smallIconId;
  std::string _largeIconId;

 private:
  void OnWake() override;

  void OnEnergyChanged(int previous, int current);
  void ScheduleRefillReminder();

  std::optional<Android::AndroidNotificationHandler> _provider;
};

}  // namespace Services::Notification
