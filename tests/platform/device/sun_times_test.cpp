/*
 * Holds sunrise, sunset and civil dawn to fixed UTC times for two cities, three minutes either
 * way, then turns to the answers that are empty: a sunset at 78 degrees north in June, and the
 * location of a zone that exists without one.
 */
#include "platform/device/sun_times.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

void ExpectAbout(std::optional<sys_seconds> actual, sys_seconds expected) {
  ASSERT_TRUE(actual);
  EXPECT_NEAR((*actual - expected).count(), 0, seconds(3min).count());
}

TEST(SunTimes, MatchTheAlmanacOnBothSidesOfTheWorld) {
  const sys_days midsummer = 2024y / June / 21;
  const SunTimes london = SunTimes::At(*TimeZones::LocationOf("Europe/London"), midsummer + 23h);
  ExpectAbout(london.civilDawn, midsummer + 2h + 55min);
  ExpectAbout(london.sunrise, midsummer + 3h + 43min);
  ExpectAbout(london.sunset, midsummer + 20h + 21min);

  // Sydney's morning of the 21st is still the 20th in UTC.
  const SunTimes sydney = SunTimes::At(*TimeZones::LocationOf("Australia/Sydney"), midsummer - 2h);
  // 21:00 UTC on the 20th, which is 7:00 on the 21st in Sydney, ten hours ahead.
  ExpectAbout(sydney.sunrise, midsummer - 3h);
  ExpectAbout(sydney.sunset, midsummer + 6h + 54min);
}

TEST(SunTimes, TheMidnightSunNeverSetsAndSomeZonesAreNowhere) {
  EXPECT_FALSE(SunTimes::At({78, 15}, sys_days(2024y / June / 21)).sunset);
  EXPECT_TRUE(TimeZones::Exists("Etc/UTC"));
  EXPECT_FALSE(TimeZones::LocationOf("Etc/UTC"));
}

}  // namespace
