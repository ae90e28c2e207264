/*
 * Checks how a wait in seconds is written and priced, and how an alarm reaches its subscribers
 * once the wall clock passes its time.
 */
#include <gtest/gtest.h>

#include "economy/prize_stage.h"
#include "economy/timers/alarm_service.h"
#include "economy/timers/real_timer.h"
#include "game/run.h"
#include "support/log_capture.h"

namespace {

using Vantu::RealTimer;

TEST(RealTimer, WritesADurationInItsLargestUnitsAndPricesEachStartedTenMinutes) {
  BootGame();
  // A started block of 600 seconds costs 100: 3601 seconds start a seventh, hence 700, and 90061
  // start a 151st, hence 15100. Hours are not turned into days, and seconds are dropped once there
  // are hours.
  const std::tuple<int, std::string, int> cases[]{{0, "00s", 0},         {59, "59s", 100},
                                                  {600, "10m 00s", 100}, {3599, "59m 59s", 600},
                                                  {3601, "1h 00m", 700}, {90061, "25h 01m", 15100}};
  for (const auto& [seconds, text, gold] : cases) {
    EXPECT_EQ(RealTimer::convertSecondsToPrettyString(seconds, true), text);
    EXPECT_EQ(RealTimer::convertSecondsToInstantFinishCost(seconds), gold);
  }
}

TEST(Alarms, CallEachSubscriberOnceEvenWhenAnotherThrows) {
  BootGame();
  const auto alarms = Framework::Service::Get<Services::Alarm::IAlarmService>();
  const LogCapture log;
  int calls = 0;
  const Services::Alarm::AlarmExpiredDelegate count = [&] { ++calls; };
  alarms->ScheduleAlarm("kettle", RealTimer::EpochTimeUtcNow().AddSeconds(10));
  // The thrower subscribes first, so the count shows that its exception does not stop later
  // subscribers. The same delegate is then added twice and must run once.
  alarms->Subscribe("kettle", [] { throw std::runtime_error("Boiled dry"); });
  alarms->Subscribe("kettle", count);
  alarms->Subscribe("kettle", count);

  StepFrames(2);
  EXPECT_EQ(calls, 0);
  // Wall time has to be moved past the 10 seconds. An expired alarm is taken off the player's
  // timers.
  PassWallTime(12);
  StepFrames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_GT(log.Count("Suppressing exception when raising alarm"), 0);
  EXPECT_FALSE(Vantu::Game::Player().hasTimer("kettle"));
  EXPECT_LT(alarms->RemainingSeconds("kettle"), 0);
}

}  // namespace
