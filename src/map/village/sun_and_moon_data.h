// The moments of one day between which the map's light changes.
#pragma once

#include "platform/time/wall_clock.h"

struct SunTimes;

struct SunAndMoonData {
  // An ordinary day, on the date when it was first asked for.
  static const SunAndMoonData& Default();
  // Sunrise and sunset each lie half way between full darkness and full brightness.
  static SunAndMoonData Create(UtcTime sunrise, UtcTime sunset, UtcTime civilDawn, UtcTime civilDusk);
  // The ordinary day stands in for whatever is missing, and for the whole of a very short one.
  static SunAndMoonData FromCoordinate(const SunTimes& sun);

  bool operator==(const SunAndMoonData&) const = default;

  UtcTime SunRise, SunSet, SolarNoon;
  UtcTime CivalTwilightStart, CivalTwilightEnd;
  UtcTime Darkness100Morning, Brightness100Morning;
  UtcTime Brightness100Evening, Darkness100Evening;
};
