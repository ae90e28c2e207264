// The device's time zone, and where on Earth a zone is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// In degrees, north and east positive.
struct GeoCoordinate {
  double latitude = 0;
  double longitude = 0;
};

namespace TimeZones {

// "Europe/London"; empty when the system does not say.
std::string LocalId();
void SetLocalId(std::string id);

// Whether the system's database knows the zone.
bool Exists(std::string_view id);

// The zone's principal city. Nothing for an unknown zone, or one with no place, such as "Etc/UTC".
std::optional<GeoCoordinate> LocationOf(std::string_view id);
// Its country: "GB".
std::optional<std::string> RegionOf(std::string_view id);

}  // namespace TimeZones
