/*
 * Finds the local zone's name from three sources in turn, and looks up a zone's place and country
 * in the system's zone table. The table is read again at each lookup, and one that cannot be read
 * counts as empty, so nothing is found in it.
 */
#include "platform/device/time_zones.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

#include <date/tz.h>

#include "platform/device/files.h"

namespace {

constexpr const char* kLocationTable = "/usr/share/zoneinfo/zone.tab";

std::optional<std::string> chosenId;

// A sign, the degrees, then two digits each of minutes and, optionally, seconds.
double ParseAngle(std::string_view text, std::size_t degreeDigits) {
  // Digits that the text is too short for count as 0, which is how the seconds can be left out.
  const auto digits = [text](std::size_t start, std::size_t count) {
    int value = 0;
    if (start + count <= text.size()) std::from_chars(&text[start], &text[start] + count, value);
    return value;
  };
  // "+513030" with two degree digits is 51 + 30/60 + 30/3600, or about 51.508.
  const double degrees =
      digits(1, degreeDigits) + digits(1 + degreeDigits, 2) / 60.0 + digits(3 + degreeDigits, 2) / 3600.0;
  // The sign is read from the text, because "-0000731" has 0 for its degrees and a number would
  // lose the minus.
  return text.starts_with('-') ? -degrees : degrees;
}

std::optional<GeoCoordinate> ParseCoordinate(std::string_view text) {
  // The search starts at 1 to pass over the latitude's own sign: "+513030-0000731" splits before
  // the "-".
  const std::size_t split = text.find_first_of("+-", 1);
  if (split == text.npos) return std::nullopt;
  return GeoCoordinate{ParseAngle(text.substr(0, split), 2), ParseAngle(text.substr(split), 3)};
}

struct Place {
  std::string country, coordinate, zone;
};

std::optional<Place> FindPlace(std::string_view id) {
  std::istringstream table(Files::Read(kLocationTable).value_or(""));
  for (std::string line; std::getline(table, line);) {
    Place place;
    std::istringstream(line) >> place.country >> place.coordinate >> place.zone;
    if (!place.country.starts_with('#') && place.zone == id) return place;
  }
  return std::nullopt;
}

}  // namespace

std::string TimeZones::LocalId() {
  if (chosenId) return *chosenId;
  // POSIX allows a colon before the name, so ":Europe/London" gives "Europe/London": the
  // comparison adds 1 to the pointer.
  if (const char* setting = std::getenv("TZ"); setting && *setting) return setting + (*setting == ':');
  try {
    return date::current_zone()->name();
  } catch (const std::exception&) {
    return {};
  }
}

// An empty id counts as chosen too, and LocalId then returns it without asking the system.
void TimeZones::SetLocalId(std::string id) { chosenId = std::move(id); }

bool TimeZones::Exists(std::string_view id) {
  try {
    // The library throws for a name it does not know.
    return date::locate_zone(std::string(id)) != nullptr;
  } catch (const std::exception&) {
    return false;
  }
}

std::optional<GeoCoordinate> TimeZones::LocationOf(std::string_view id) {
  const auto place = FindPlace(id);
  return place ? ParseCoordinate(place->coordinate) : std::nullopt;
}

std::optional<std::string> TimeZones::RegionOf(std::string_view id) {
  const auto place = FindPlace(id);
  return place ? std::optional(place->country) : std::nullopt;
}
