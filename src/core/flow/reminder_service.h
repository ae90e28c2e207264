// Calls back once a moment of real time has passed, however long the game was slowed or suspended.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/services/service.h"
#include "platform/scene/component.h"
#include "platform/time/wall_clock.h"

namespace Services::Alarm {

using AlarmExpiredDelegate = Delegate<void(const std::string& alarmId)>;

}  // namespace Services::Alarm

namespace Services::Timing {

struct Reminder {
  UtcTime deadline;
  Action callback;
};

class IReminderService {
 public:
  virtual ~IReminderService() = default;

  // The callback comes in the first frame after the deadline, unless it is a free function.
  virtual std::shared_ptr<Reminder> ScheduleReminder(UtcTime deadline, Action callback) = 0;
  // Ignores a reminder that is not waiting.
  virtual void CancelReminder(const std::shared_ptr<Reminder>& reminder) = 0;
};

class ReminderService : public Component, public IReminderService {
 public:
  using Provides = Framework::ServiceProvider<ReminderService, IReminderService>;

  std::shared_ptr<Reminder> ScheduleReminder(UtcTime deadline, Action callback) override;
  void CancelReminder(const std::shared_ptr<Reminder>& reminder) override;

 private:
  void OnUpdate() override;

  std::vector<std::shared_ptr<Reminder>> _reminders;
  // When one of these throws, the rest wait for the next frame.
  std::deque<Action> _triggeredCallbacks;
};

}  // namespace Services::Timing
