// Names a moment, in UTC, and calls back once when it has come. Alarms are mirrored in the player's timers.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/services/service.h"
#include "core/util/epoch_timestamp.h"
#include "platform/base/delegate.h"
#include "platform/scene/component.h"

namespace Services::Alarm {

using AlarmExpiredDelegate = Delegate<void(const std::string& id)>;

class IAlarmService {
 public:
  virtual ~IAlarmService() = default;

  // Negative once it has passed; 0 when there is no such alarm.
  virtual float RemainingSeconds(const std::string& id) const = 0;
  virtual void ScheduleAlarm(const std::string& id, EpochTimestamp expireTime) = 0;
  // An alarm stays due, so a latecomer is called on the next frame.
  virtual void Subscribe(const std::string& id, AlarmExpiredDelegate callback) = 0;
  virtual void Unsubscribe(const std::string& id, const AlarmExpiredDelegate& callback) = 0;
};

}  // namespace Services::Alarm

namespace Orvia::Services::Alarm {

class AlarmServiceProvider : public Component, public ::Services::Alarm::IAlarmService {
 public:
  using Provides = Framework::ServiceProvider<AlarmServiceProvider, IAlarmService>;
  using Callback = ::Services::Alarm::AlarmExpiredDelegate;

  float RemainingSeconds(const std::string& id) const override;
  void ScheduleAlarm(const std::string& id, EpochTimestamp expireTime) override;
  void Subscribe(const std::string& id, Callback callback) override;
  void Unsubscribe(const std::string& id, const Callback& callback) override;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void Raise(const std::string& id);

  std::map<std::string, EpochTimestamp> _alarmsById;
  std::map<std::string, std::vector<Callback>> _subscribersById;
};

}  // namespace Orvia::Services::Alarm
