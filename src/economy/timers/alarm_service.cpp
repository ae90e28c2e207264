/*
 * Keeps a UTC due time for each id and calls that id's subscribers from the frame update once it
 * has passed. Times live both in a map here and in the player's timers: scheduling writes both,
 * waking copies the player's back, and raising clears the player's entry but not the one here.
 */
#include "economy/timers/alarm_service.h"

#include <algorithm>

#include "core/logging/channel_logger.h"
#include "economy/timers/real_timer.h"
#include "game/run.h"
#include "platform/base/log.h"
#include "player/player.h"

namespace Orvia::Services::Alarm {

namespace {

const Framework::ChannelLogger logger("Alarm");

}  // namespace

float AlarmServiceProvider::RemainingSeconds(const std::string& id) const {
  const auto alarm = _alarmsById.find(id);
  if (alarm == _alarmsById.end()) return 0;
  // The difference is taken before narrowing to float, since epoch seconds near 1.7 billion would
  // be rounded to steps of 128.
  return static_cast<float>(alarm->second.Seconds() - Vantu::RealTimer::EpochTimeUtcNow().Seconds());
}

void AlarmServiceProvider::ScheduleAlarm(const std::string& id, EpochTimestamp expireTime) {
  _alarmsById[id] = expireTime;
  Vantu::Game::Player().setTimerZeroTime(id, expireTime);
}

void AlarmServiceProvider::Subscribe(const std::string& id, Callback callback) {
  std::vector<Callback>& callbacks = _subscribersById[id];
  if (std::ranges::count(callbacks, callback) == 0) callbacks.push_back(std::move(callback));
}

void AlarmServiceProvider::Unsubscribe(const std::string& id, const Callback& callback) {
  const auto subscribers = _subscribersById.find(id);
  if (subscribers == _subscribersById.end()) return;
  std::erase(subscribers->second, callback);
  if (subscribers->second.empty()) _subscribersById.erase(subscribers);
}

void AlarmServiceProvider::OnWake() {
  for (const auto& [id, zeroTime] : Vantu::Game::Player().Timers()) _alarmsById[id] = zeroTime;
}

void AlarmServiceProvider::OnUpdate() {
  // No alarm is ever removed, so a callback that schedules one does not upset this walk.
  for (const auto& [id, time] : _alarmsById) {
    if (RemainingSeconds(id) <= 0) Raise(id);
  }
}

void AlarmServiceProvider::Raise(const std::string& id) {
  // Takes the whole list out of the map before calling any of it, so callbacks may subscribe or
  // unsubscribe without disturbing the loop below. One that subscribes to the same id again waits
  // for a later pass. With no subscribers the player's timer is left in place.
  const auto subscribers = _subscribersById.extract(id);
  if (!subscribers) return;

  // Cleared first, so that a callback may set the same alarm again.
  Vantu::Game::Player().removeTimer(id);
  for (const Callback& callback : subscribers.mapped()) {
    // One failing callback must not keep the rest from being called.
    try {
      callback(id);
    } catch (const std::exception& error) {
      Log::Exception(error);
      logger.Warn("Suppressing exception when raising alarm");
    }
  }
}

}  // namespace Orvia::Services::Alarm
