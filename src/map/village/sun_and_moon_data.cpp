/*
 * Builds the set of light-change moments for a day, from four given times or from whichever of
 * them are known for a place. Gaps are filled from a default day that is worked out once and then
 * shared.
 */
#include "map/village/sun_and_moon_data.h"

#include "platform/device/sun_times.h"

using namespace std::chrono_literals;

const SunAndMoonData& SunAndMoonData::Default() {
  static const SunAndMoonData ordinary = [] {
    const UtcTime midnight(std::chrono::floor<std::chrono::days>(WallClock::Local()).time_since_epoch());
    SunAndMoonData day = Create(midnight + 7h + 30min, midnight + 18h + 30min, midnight + 6h, midnight + 20h);
    // Create has put noon midway between 7:30 and 18:30, at 13:00, so it is set again here.
    day.SolarNoon = midnight + 12h;
    return day;
  }();
  return ordinary;
}

// Dawn at 6:00 and sunrise at 7:30 give full brightness at 9:00. Sunset at 18:30 and dusk at 20:00
// make it end at 17:00.
SunAndMoonData SunAndMoonData::Create(UtcTime sunrise, UtcTime sunset, UtcTime civilDawn, UtcTime civilDusk) {
  return {.SunRise = sunrise,
          .SunSet = sunset,
          .SolarNoon = sunrise + (sunset - sunrise) / 2,
          .CivalTwilightStart = civilDawn,
          .CivalTwilightEnd = civilDusk,
          .Darkness100Morning = civilDawn,
          .Brightness100Morning = sunrise + (sunrise - civilDawn),
          .Brightness100Evening = sunset - (civilDusk - sunset),
          .Darkness100Evening = civilDusk};
}

SunAndMoonData SunAndMoonData::FromCoordinate(const SunTimes& sun) {
  constexpr auto kShortestDay = 6h;
  const auto orElse = [](const auto& moment, UtcTime usual) { return moment ? UtcTime(*moment) : usual; };
  const UtcTime sunrise = orElse(sun.sunrise, Default().SunRise);
  const UtcTime dawn = orElse(sun.civilDawn, Default().CivalTwilightStart);
  UtcTime sunset = orElse(sun.sunset, Default().SunSet);
  UtcTime dusk = orElse(sun.civilDusk, Default().CivalTwilightEnd);
  if (sunrise > sunset) {
    // A sunset before the sunrise belongs to the next day: 20:00 to 8:00 becomes a day of 12
    // hours. Dusk moves along to stay after it.
    sunset += 24h;
    dusk += 24h;
  }
  return std::chrono::abs(sunset - sunrise) < kShortestDay ? Default() : Create(sunrise, sunset, dawn, dusk);
}
