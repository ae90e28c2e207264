/*
 * Tells the time from the system clock, or from a simulated start plus the real time that the
 * frame clock has counted since. Simulated time therefore stands still between frames. Conversions
 * add or subtract the offset of the simulated zone if there is one, else of the device's.
 */
#include "platform/time/wall_clock.h"

#include <ctime>
#include <optional>

#include "platform/time/time.h"

namespace WallClock {
namespace {

using namespace std::chrono;

struct Simulation {
  UtcTime start;
  double realSecondsAtStart;
  minutes zoneOffset;
};

std::optional<Simulation> simulation;

seconds ZoneOffsetAt(UtcTime time) {
  if (simulation) return simulation->zoneOffset;
  const std::time_t sinceEpoch = floor<seconds>(time).time_since_epoch().count();
  std::tm local{};
  // A failed lookup counts as UTC.
  return seconds(localtime_r(&sinceEpoch, &local) ? local.tm_gmtoff : 0);
}

}  // namespace

UtcTime Utc() {
  if (!simulation) return floor<milliseconds>(system_clock::now());
  const duration<double> elapsed(Time::Real() - simulation->realSecondsAtStart);
  return simulation->start + round<milliseconds>(elapsed);
}

LocalTime Local() { return ToLocal(Utc()); }

LocalTime ToLocal(UtcTime time) { return LocalTime(time.time_since_epoch() + ZoneOffsetAt(time)); }

UtcTime ToUtc(LocalTime time) {
  // The offset depends on the answer; a second look settles it across a change of summer time.
  const UtcTime guess(time.time_since_epoch());
  // With an offset of two hours, 12:00 local is first taken as 12:00 UTC and comes out as 10:00.
  return guess - ZoneOffsetAt(guess - ZoneOffsetAt(guess));
}

void Simulate(UtcTime now, minutes zoneOffset) { simulation = {now, Time::Real(), zoneOffset}; }

bool IsSimulated() { return simulation.has_value(); }

}  // namespace WallClock
