#include "platform/device/sun_times.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace {

using namespace std::chrono;
using Days = duration<double, days::period>;

// Days are counted from noon on 1 January 2000, the epoch of the orbital elements below.
constexpr sys_seconds kEpoch = sys_days{2000y / January / 1} + 12h;
constexpr double kAxialTilt = 23.4397;
constexpr double kSunriseAltitude = -0.833;  // The upper limb, lifted by refraction.
constexpr double kCivilTwilightAltitude = -6;

double Sin(double degrees) { return std::sin(glm::radians(degrees)); }
double Cos(double degrees) { return std::cos(glm::radians(degrees)); }

sys_seconds MomentOf(double day) { return kEpoch + round<seconds>(Days(day)); }

// In days, from noon until the sun has sunk to the altitude; nothing when it never crosses it.
std::optional<double> HalfArc(double altitude, double latitude, double declination) {
  const double cosine =
      (Sin(altitude) - Sin(latitude) * Sin(declination)) / (Cos(latitude) * Cos(declination));
  if (!(std::abs(cosine) <= 1)) return std::nullopt;
  return glm::degrees(std::acos(cosine)) / 360;
}

}  // namespace

SunTimes SunTimes::At(GeoCoordinate place, sys_seconds moment) {
  const double lead = place.longitude / 360;
  const double meanNoon = std::round(Days(moment - kEpoch).count() + lead) - lead;

  const double anomaly = 357.5291 + 0.98560028 * meanNoon;
  const double centre = 1.9148 * Sin(anomaly) + 0.02 * Sin(2 * anomaly) + 0.0003 * Sin(3 * anomaly);
  const double eclipticLongitude = anomaly + centre + 282.9372;
  const double declination = glm::degrees(std::asin(Sin(eclipticLongitude) * Sin(kAxialTilt)));
  const double noon = meanNoon + 0.0053 * Sin(anomaly) - 0.0069 * Sin(2 * eclipticLongitude);

  SunTimes times{.solarNoon = MomentOf(noon)};
  if (const auto arc = HalfArc(kSunriseAltitude, place.latitude, declination)) {
    times.sunrise = MomentOf(noon - *arc);
    times.sunset = MomentOf(noon + *arc);
  }
  if (const auto arc = HalfArc(kCivilTwilightAltitude, place.latitude, declination)) {
    times.civilDawn = MomentOf(noon - *arc);
    times.civilDusk = MomentOf(noon + *arc);
  }
  return times;
}
