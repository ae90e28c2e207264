// Countdowns on the wall clock. The statics say how all of them are measured and shown; the component ties
// one key of the player's timer table to something on screen.
#pragma once

#include <cstdint>
#include <string>

#include "core/util/epoch_timestamp.h"
#include "platform/scene/component.h"

namespace Vantu {

class RealTimer : public Component {
 public:
  static constexpr LocalTime epochStart = EpochTimestamp::epochStart;

  // On the local clock, as the player's timers are.
  static EpochTimestamp EpochTimeNow() { return WallClock::Local(); }
  static EpochTimestamp EpochTimeUtcNow() { return WallClock::Utc(); }
  static EpochTimestamp CalcEpochTime(LocalTime time) { return time; }
  static LocalTime EpochToDateTime(std::int64_t seconds) { return EpochTimestamp(seconds).AsDateTime(); }
  // In the player's language, and in its largest units.
  static std::string convertSecondsToPrettyString(std::int64_t seconds, bool longhand);
  // In gold.
  static std::int64_t convertSecondsToInstantFinishCost(std::int64_t seconds);

  // With none, the time is kept here alone.
  std::string uniqueID;

  std::int64_t getZeroTime() const { return zeroTime; }
  void setZeroTime(std::int64_t time) { zeroTime = time; }
  // Stays true after the countdown has run out.
  bool getTimerHasStarted() const { return timerHasStarted; }
  bool HasRunOut() const { return timerHasStarted && getTimerInSeconds() == 0; }

  // Never negative.
  std::int64_t getTimerInSeconds() const;
  void setTimerInSeconds(std::int64_t seconds, std::string notificationMsg);
  void fastForwardToZero() { setTimerInSeconds(0, ""); }
  void removeTimer();

  std::string getTimerAsPrettyString() const {
    return convertSecondsToPrettyString(getTimerInSeconds(), true);
  }
  std::int64_t getTimerInstantFinishCost() const {
    return convertSecondsToInstantFinishCost(getTimerInSeconds());
  }

  // A bubble that floats above this object on the map.
  void createTimerPopUp();
  void setTimerPopUp(Node bubble) { timerPopUp = bubble; }

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  std::int64_t zeroTime = 0;
  bool timerHasStarted = false;
  Node timerPopUp;
};

}  // namespace Vantu
