// When the sun rises and sets at a place, to within a couple of minutes.
#pragma once

#include <chrono>
#include <optional>

#include "platform/device/time_zones.h"

// In UTC. Near the poles a day may lack any of them.
struct SunTimes {
  std::optional<std::chrono::sys_seconds> civilDawn;
  std::optional<std::chrono::sys_seconds> sunrise;
  std::chrono::sys_seconds solarNoon;
  std::optional<std::chrono::sys_seconds> sunset;
  std::optional<std::chrono::sys_seconds> civilDusk;

  // For the day, from midnight to midnight by the sun at that place, that holds the moment.
  static SunTimes At(GeoCoordinate place, std::chrono::sys_seconds moment);
};
