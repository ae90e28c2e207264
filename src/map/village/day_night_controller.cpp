/*
 * Works out the sun's times for the player's place and picks two light settings and a blend
 * between them. Waking and regaining focus take the same path: figureOutClosestTimeZone fills
 * sunAndMoonData, then enableFromSunsetData reads it, so that order must stay. When the place or
 * the sun's times cannot be found, default data stands in and the map is still lit.
 */
#include "map/village/day_night_controller.h"

#include <fmt/chrono.h>

#include "analytics/diagnostics/bug_tracker_service.h"
#include "core/util/interpolate.h"
#include "fx/rendering/bloom_selective.h"
#include "game/device/local_time_zone.h"
#include "game/run.h"
#include "game/scenes/scene_utilities.h"
#include "map/village/dynamic_lightmap_settings.h"
#include "platform/base/log.h"
#include "platform/device/sun_times.h"
#include "platform/math/scalars.h"
#include "platform/scene/scene_object.h"
#include "player/player.h"

namespace Vantu {
namespace {

constexpr std::chrono::hours kDay{24};

// How far now lies between the two times, held to 0 and 1. The float duration keeps the fraction:
// 6 hours into 24 gives 0.25.
float ShareOf(UtcTime from, UtcTime to, UtcTime now) {
  return Math::Clamp01(std::chrono::duration<float>(now - from) / (to - from));
}

std::vector<Node> ObjectsOn(std::string_view layerName) {
  const auto layer = Layers::Find(layerName);
  return layer ? ScriptHelpers::findSceneObjectsWithLayers(*layer, *layer) : std::vector<Node>();
}

void SetAllActive(const std::vector<Node>& objects, bool active) {
  for (const Node& object : objects) {
    // The lists are gathered once on waking, so an object may have gone since.
    if (object) object->SetActive(active);
  }
}

}  // namespace

bool DayNightController::ForceTwilight() {
  constexpr int kFirstBattleByTheClock = 3;
  // Holds for battle indices 0, 1 and 2.
  return Game::Player().BattleIndex() < kFirstBattleByTheClock;
}

void DayNightController::OnWake() {
  // Comes first because a failed lookup further down reports to the injected bug tracker.
  Framework::InjectServices(this);
  instance = this;
  sunAndMoonData = SunAndMoonData::Default();
  if (const auto camera = Camera::Main()) _cachedBloomSelective = camera->Object()->Get<BloomSelective>();
  dayObjects = ObjectsOn("DAYTIME");
  nightObjects = ObjectsOn("NIGHTTIME");

  _isInitialised = true;
  // Lights the map for the first time by the same path as a return to the game. The flag has to be
  // set before it, or the call would do nothing.
  OnAppFocus(true);
}

void DayNightController::OnAppFocus(bool focused) {
  if (!focused || !_isInitialised) return;
  figureOutClosestTimeZone(WallClock::Utc());
  enableFromSunsetData(WallClock::Utc());
}

void DayNightController::figureOutClosestTimeZone(UtcTime utcNow) {
  const auto place = FindCoordinate();
  if (!place) Log::Warning("Failed to find coordinate `{}`", TimeZones::LocalId());
  sunAndMoonData = place ? DayAt(*place, utcNow) : SunAndMoonData::Default();

  const UtcTime noon = sunAndMoonData.SolarNoon;
  // Before today's noon the count runs from yesterday's. With noon at 12:00, 18:00 gives 0.25 and
  // 06:00 gives 0.75.
  const UtcTime lastNoon = utcNow < noon ? noon - kDay : noon;
  solarNoonRotation = lastSolarNoonRotation = ShareOf(lastNoon, lastNoon + kDay, utcNow);
}

std::optional<GeoCoordinate> DayNightController::FindCoordinate() const {
  try {
    std::string zone;
    // The device's own zone name is tried first, and the platform's local id takes over when there
    // is none.
    if (!LocalTimeZone::TryGetTimeZoneString(zone)) zone = TimeZones::LocalId();
    const auto place = TimeZones::LocationOf(zone);
    if (!place) Log::Warning("Unable to locate player's time zone {}", zone);
    return place;
  } catch (const std::exception& exception) {
    Log::Error("Error fetching coordinates: `{}`", exception.what());
    _bugTracker->ReportBug("InferTimeZone", TimeZones::LocalId(), 1);
    // No place makes the caller fall back on the default data, so a failure here does not stop the
    // map from waking.
    return {};
  }
}

SunAndMoonData DayNightController::DayAt(const GeoCoordinate& place, UtcTime utcNow) const {
  const auto moment = std::chrono::floor<std::chrono::seconds>(utcNow);
  try {
    return SunAndMoonData::FromCoordinate(SunTimes::At(place, moment));
  } catch (const std::exception& exception) {
    Log::Error("{}", exception.what());
    Log::Warning(
        "Failed to look up longitude and latitude for timestamp `{:%d/%m/%Y:%H:%M}`. Reverting to fallback.",
        moment);
    _bugTracker->ReportBug(
        "BadCelestial", fmt::format("{}, {} {}", TimeZones::LocalId(), place.latitude, place.longitude), 1);
    return SunAndMoonData::Default();
  }
}

void DayNightController::enableFromSunsetData(UtcTime utcNow) {
  const auto [from, to, ratio, isDay] = LightingAt(ForceTwilight() ? sunAndMoonData.SunSet : utcNow);
  // The first setting is put in place whole, and the blend then moves it towards the second by the
  // ratio.
  from->activate();
  from->blendTowards(*to, ratio);
  SetAllActive(dayObjects, isDay);
  SetAllActive(nightObjects, !isDay);
  // Looked up again because the day and night objects have just been switched.
  if (_cachedBloomSelective) _cachedBloomSelective->FindBloomers();
}

DayNightController::Lighting DayNightController::LightingAt(UtcTime now) const {
  // The light hurries into each twilight, lingers there, and hurries out.
  const auto through = [](float t, Lighting first, Lighting second) {
    // Each half of the twilight has its own blend. A quarter of the way in, the first is already
    // at 0.875; at three quarters the second is only at 0.125. At the middle the first has reached
    // the twilight setting and the second starts from it, so the light does not jump.
    first.ratio = Interpolate::easeOutCubic(0, 1, 2 * t);
    second.ratio = Interpolate::easeInCubic(0, 1, 2 * t - 1);
    return t < 0.5f ? first : second;
  };

  const SunAndMoonData& sun = sunAndMoonData;
  // The spans include their start and not their end, so a moment on a border belongs to one span.
  // The day objects come on halfway through the morning twilight, when the second blend takes
  // over, and go off halfway through the evening one.
  if (sun.Darkness100Morning <= now && now < sun.Brightness100Morning) {
    return through(ShareOf(sun.Darkness100Morning, sun.Brightness100Morning, now), {night, sunrise},
                   {.from = sunrise, .to = day, .isDay = true});
  }
  if (sun.Brightness100Morning <= now && now < sun.Brightness100Evening) {
    // The ratio stays 0, so this is plain daylight and the second setting has no share in it.
    return {.from = day, .to = sunrise, .isDay = true};
  }
  if (sun.Brightness100Evening <= now && now < sun.Darkness100Evening) {
    return through(ShareOf(sun.Brightness100Evening, sun.Darkness100Evening, now),
                   {.from = day, .to = sunset, .isDay = true}, {sunset, night});
  }
  // Covers both the hours after the evening and those before the morning, so midnight needs no
  // case of its own. The ratio is 0 here too.
  return {night, sunrise};
}

}  // namespace Vantu
