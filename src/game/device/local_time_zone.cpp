/*
 * Passes on the platform's zone id and counts an empty one as failure.
 */
#include "game/device/local_time_zone.h"

#include "platform/device/time_zones.h"

bool LocalTimeZone::TryGetTimeZoneString(std::string& text) {
  text = TimeZones::LocalId();
  return !text.empty();
}
