// Lights the map for the time of day where the player is. It looks at the clock only when the map starts and
// when the player comes back to the game.
#pragma once

#include <optional>
#include <vector>

#include "core/services/injection.h"
#include "map/village/sun_and_moon_data.h"

class BloomSelective;
struct GeoCoordinate;
namespace Services::BugTracking {
class IBugTrackerService;
}

namespace Vantu {

class DynamicLightmapSettings;

class DayNightController : public Component {
 public:
  static inline Ref<DayNightController> instance;

  // A new player arrives at sunset, whatever the clock says.
  static bool ForceTwilight();
  void enableFromSunsetData(UtcTime utcNow);

  Ref<DynamicLightmapSettings> sunrise, day, sunset, night;
  SunAndMoonData sunAndMoonData;
  // The share of a day that has passed since the sun was highest.
  float solarNoonRotation = 0;
  // The last one worked out on the map, for the woods, where there is no controller: 0 before any map.
  static float LastSolarNoonRotation() { return lastSolarNoonRotation; }

 private:
  static inline float lastSolarNoonRotation = 0;

  struct Lighting {
    Ref<DynamicLightmapSettings> from, to;
    float ratio = 0;
    bool isDay = false;
  };

  void OnWake() override;
  void OnAppFocus(bool focused) override;

  void figureOutClosestTimeZone(UtcTime utcNow);
  std::optional<GeoCoordinate> FindCoordinate() const;
  SunAndMoonData DayAt(const GeoCoordinate& place, UtcTime utcNow) const;
  Lighting LightingAt(UtcTime now) const;

  std::vector<Node> dayObjects, nightObjects;
  Ref<BloomSelective> _cachedBloomSelective;
  bool _isInitialised = false;
  Ref<::Services::BugTracking::IBugTrackerService> _bugTracker;
  INJECTED_SERVICES(_bugTracker)
};

}  // namespace Vantu
