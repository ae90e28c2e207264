// The date and the time of day: the device's, or a simulated one.
#pragma once

#include <chrono>

// Both count from 1970-01-01, a LocalTime as the clock on the player's wall shows it.
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

namespace WallClock {

UtcTime Utc();
LocalTime Local();

LocalTime ToLocal(UtcTime time);
UtcTime ToUtc(LocalTime time);

// From here on the clock reads `now` and follows Time::Real(), in a zone with a fixed offset. Calling it
// again makes the clock jump.
void Simulate(UtcTime now, std::chrono::minutes zoneOffset = {});
bool IsSimulated();

}  // namespace WallClock
