#include "core/flow/reminder_service.h"

namespace Services::Timing {

std::shared_ptr<Reminder> ReminderService::ScheduleReminder(UtcTime deadline, Action callback) {
  return _reminders.emplace_back(std::make_shared<Reminder>(deadline, std::move(callback)));
}

void ReminderService::CancelReminder(const std::shared_ptr<Reminder>& reminder) {
  std::erase(_reminders, reminder);
}

void ReminderService::OnUpdate() {
  const auto isDue = [now = WallClock::Utc()](const auto& reminder) { return now > reminder->deadline; };
  for (const auto& reminder : _reminders) {
    if (isDue(reminder)) _triggeredCallbacks.push_back(reminder->callback);
  }
  std::erase_if(_reminders, isDue);

  while (!_triggeredCallbacks.empty()) {
    const Action callback = std::move(_triggeredCallbacks.front());
    _triggeredCallbacks.pop_front();
    if (!callback.IsFreeFunction()) callback();
  }
}

}  // namespace Services::Timing
