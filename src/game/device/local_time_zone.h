// The device's time zone, by its name: "Europe/London".
#pragma once

#include <string>

namespace LocalTimeZone {

// False when the device does not say.
bool TryGetTimeZoneString(std::string& text);

}  // namespace LocalTimeZone
