// The channels of a directional or a point light's colour are not shown. They are weights of the three
// colours of the lighting profile: red of its sunlight, green and blue of its two lamps.

#include "fx/rendering/light_sampling.h"

#include "game/map_light.h"
#include "platform/math/scalars.h"
#include "platform/physics/raycast.h"
#include "platform/render/atmosphere.h"
#include "platform/render/light.h"
#include "platform/scene/scene_object.h"

namespace Vantu::ScriptHelpers {
namespace {

constexpr float kExposure = 0.7f;
constexpr int kRingSamples = 32;
constexpr float kPaling = 0.75f;

// One light's share at the position, or nothing when it is out of reach or blocked.
Color LightFrom(const Light& light, Vec3 position) {
  const Vec3 facing = light.Object()->Forward();
  if (light.type == LightType::Directional) {
    const bool shaded = Physics::Raycast({position, -facing}).has_value();
    return shaded ? Color::Clear() : Game::_vrin_directionalLightColor * light.color.r;
  }

  const Vec3 toLight = light.Object()->Position() - position;
  const float distance = glm::length(toLight);
  // Testing the range first spares the ray. The ray ends at the light, so what stands behind the
  // light casts no shadow here.
  if (distance >= light.range || Physics::Raycast({position, toLight}, Layers::kAll, distance))
    return Color::Clear();

  // Falls off in a straight line: with a range of 10 and an intensity of 2, a distance of 4 gives
  // 0.6 * 2 = 1.2.
  const float strength = (1 - distance / light.range) * light.intensity;
  if (light.type == LightType::Point) {
    return (Game::_vrin_spotLightColor1 * light.color.g + Game::_vrin_spotLightColor2 * light.color.b) *
           strength;
  }
  // Any other type is taken for a spot, with a hard edge and its own colour.
  return Math::Angle(facing, -toLight) < light.spotAngle ? light.color * strength : Color::Clear();
}

}  // namespace

Color GetColorFromLightsAtPosition(Vec3 position) {
  const AtmosphereSettings& air = Atmosphere::Current();
  Color sum = air.ambientColor * air.ambientIntensity;
  for (const Ref<Light>& light : Roster<Light>::Members()) sum = sum + LightFrom(*light, position);
  return (sum * kExposure).WithAlpha(1);
}

Color GetAverageColorFromLightsAtPosition(Vec3 position, float radius) {
  Color sum = Color::Clear();
  for (int i = 0; i < kRingSamples; ++i) {
    const float angle = 2 * Math::kPi * static_cast<float>(i) / kRingSamples;
    // The ring is level and starts on the -z side, with a step every 11.25 degrees. Five lights
    // can cost 160 rays.
    sum = sum + GetColorFromLightsAtPosition(position + Vec3(std::sin(angle), 0, -std::cos(angle)) * radius);
  }
  const Color mean = sum * (1.f / kRingSamples);
  const Color clamped{Math::Clamp01(mean.r), Math::Clamp01(mean.g), Math::Clamp01(mean.b), mean.a};
  // Clamping has to come first: a channel of 2 would end at 1.25. After it, 0.2 becomes 0.8, and
  // no channel ends below 0.75.
  return Math::Lerp(clamped, Color::White(), kPaling);
}

}  // namespace Vantu::ScriptHelpers
