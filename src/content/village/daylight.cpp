/*
 * Gives the village map its four hours and the things that belong to day or night. AddDaylight
 * makes one group on the daytime layer and one on the nighttime layer, puts butterflies in the
 * first and lantern light and fireflies in the second, and leaves the lanterns themselves outside
 * both. It then creates a single sun and a controller with four profiles, built from the table of
 * hours, that all refer to that sun and to the main camera. Choosing between the hours is left to
 * the controller.
 */
#include "content/village/daylight.h"

#include "content/kit/layers.h"
#include "content/kit/palette.h"
#include "content/village/map_pieces.h"
#include "map/village/day_night_controller.h"
#include "map/village/dynamic_lightmap_settings.h"
#include "platform/particles/particle_system.h"
#include "platform/render/light.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"

namespace Village {
namespace {

// A night of 0 is full day and 1 full night. That one number sets the spot lights' strength as
// well as the profile's night factor, so lamps glow faintly at sunset, at 0.4, without a setting
// of their own.
struct Hour {
  const char* name;
  Color light;
  Color haze;
  float hazeEnd;  // The farthest ground in view is about 25 away.
  float night;
};

constexpr Hour kSunrise{"sunrise", Color::Hex(0xFFE9EA), Color::Hex(0xFFD3D0), 44, 0.2f};
constexpr Hour kDay{"daytime", Color::White(), Color::Hex(0xE4F4DC), 62, 0};
constexpr Hour kSunset{"sunset", Color::Hex(0xFFE6CA), Color::Hex(0xFFB088), 48, 0.4f};
constexpr Hour kNight{"nighttime", Color::Hex(0x98A2E6), Color::Hex(0x34347A), 46, 1};

Ref<Vantu::DynamicLightmapSettings> AddProfile(Node parent, Ref<Camera> camera, Ref<Light> sun,
                                               const Hour& hour) {
  constexpr float kSunShare = 0.4f;
  constexpr float kHazeStart = 15;
  const auto profile = parent->AddChild(hour.name)->Add<Vantu::DynamicLightmapSettings>();
  profile->_camera = camera;
  profile->realtimeLight = sun;
  profile->ambientColor = profile->directionalColor = hour.light;
  // The two shares add up to 1, so ground that faces the sun squarely gets the hour's colour at
  // full strength and shade keeps 0.6 of it.
  profile->ambientIntensity = 1 - kSunShare;
  profile->directionalIntensity = kSunShare;
  profile->spotLightColor1 = profile->spotLightColor2 = Palette::Candlelight;
  profile->spotLightIntensity1 = profile->spotLightIntensity2 = profile->nightFactor = hour.night;
  profile->fogEnabled = true;
  // Sky and haze have the same colour, so that the far ground fades into the sky without an edge.
  profile->fogColor = profile->skyboxColor = hour.haze;
  profile->fogStartDistance = kHazeStart;
  // Haze grows evenly between start and end. At the farthest ground, 25 away, it has covered 10 of
  // 47 by day, about a fifth, and 10 of 29 at sunrise, about a third. An end nearer than 25 would
  // swallow that ground whole.
  profile->fogEndDistance = hour.hazeEnd;
  return profile;
}

Node AddGroup(Node root, std::string name, int layer) {
  const Node group = root->AddChild(std::move(name));
  group->SetLayer(layer);
  return group;
}

Ref<SpriteRenderer> AddGlow(Node parent, Vec2 place, float scale, float strength) {
  const auto glow = AddScenery(parent, {"village_glow", place, scale});
  glow->material = Material::Additive();
  glow->color = Color::Hex(0xFFB85C, strength);
  // A glow is a source of light: the night's blue light would dim it, and haze would tint it.
  glow->lit = glow->fogged = false;
  return glow;
}

void LightLantern(Node night, const Prop& lantern) {
  constexpr Vec2 kFlame{0.44f, 1.72f};  // In the drawing, from its foot.
  constexpr float kJustInFront = 0.05f;
  // Its z axis points away from the camera, so the negative z offsets below bring things nearer.
  const Quat upright = Math::LookRotation(-kTowardsCamera);
  // The glass, unlit, so that it burns bright against the dark.
  const auto glass = AddScenery(night, {"village_lantern_lit", lantern.place, lantern.scale});
  glass->lit = glass->fogged = false;
  // Half way between the lantern's drawing and the halo, so that the three never lie in one plane
  // and flicker.
  glass->Object()->SetPosition(glass->Object()->Position() + upright * Vec3(0, 0, -kJustInFront / 2));

  const Node halo = AddGlow(night, lantern.place, 1.5f, 1)->Object();
  // A negative scale mirrors the lantern. The flame must then change sides but not sink below the
  // ground, hence abs for the height alone: a scale of -1.2 puts it at -0.528 across and 2.064 up.
  const Vec3 flame{kFlame.x * lantern.scale, kFlame.y * std::abs(lantern.scale), -kJustInFront};
  halo->SetPosition(halo->Position() + upright * flame);

  const auto pool = AddGlow(night, lantern.place, 3, 0.45f);
  // Drawn with the shadows, so the light lies on the ground beneath whatever stands there.
  pool->order = DrawOrder::kShadows;
}

// A slow cloud of small things over one quarter.
ParticleSettings& AddSwarm(Node parent, std::string name, const Quarter& quarter) {
  // The returned reference points into the particle system, so the caller's changes reach the
  // swarm directly. It is good only for as long as that component exists.
  const Node object = parent->AddChild(std::move(name));
  object->SetPosition(OnGround(quarter.origin) + Axis::Up);
  const auto swarm = object->Add<ParticleSystem>();
  swarm->order = DrawOrder::kStanding;
  // Replaces the settings as a whole, so a caller has to add its own afterwards. Prewarming fills
  // the air from the start; otherwise it would take up to 7 seconds.
  swarm->settings = {
      .loop = true, .prewarm = true, .lifetime = {4, 7}, .area = {9, 0.6f, 12}, .wander = 0.5f};
  return swarm->settings;
}

void AddInsects(Node day, Node night, const Quarter& quarter) {
  ParticleSettings& butterflies = AddSwarm(day, "Butterflies", quarter);
  butterflies.sprite = Sprite::Find("village_butterfly");
  butterflies.palette = {Palette::Candlelight, Palette::Snow, Color::Hex(0xF9B4C6)};
  butterflies.size = {0.2f, 0.27f};
  butterflies.angle = {-35, 35};
  // At one a second and lives of 4 to 7 seconds, about five or six butterflies are out over a
  // quarter. The fireflies' rate of 3 gives about sixteen.
  butterflies.rate = 1;

  ParticleSettings& fireflies = AddSwarm(night, "Fireflies", quarter);
  fireflies.blend = Blend::Additive;
  fireflies.color = Palette::Candlelight;
  fireflies.size = {0.14f, 0.28f};
  fireflies.rate = 3;
}

}  // namespace

void AddDaylight(const MapStage& stage, const Plan& plan) {
  const Node day = AddGroup(stage.root, "ByDay", Layer::Daytime);
  const Node night = AddGroup(stage.root, "ByNight", Layer::Nighttime);
  // In neither group, because a lantern stands there at all hours and only its light comes and
  // goes.
  const Node lanterns = stage.root->AddChild("Lanterns");
  for (const Prop& lantern : plan.lanterns) {
    AddScenery(lanterns, lantern);
    LightLantern(night, lantern);
  }
  for (const Quarter& quarter : plan.quarters) AddInsects(day, night, quarter);

  const Node sunlight = stage.root->AddChild("Directional Realtime");
  sunlight->SetLocalEuler({50, 30, 0});
  // One light for all the profiles, since they differ in the values they hold for it and not in
  // the light itself.
  const auto sun = sunlight->Add<Light>();
  sun->type = LightType::Directional;

  const Node object = stage.root->AddChild("DayNightController");
  object->Add<Atmosphere>();
  const auto clock = object->Add<Vantu::DayNightController>();
  clock->sunrise = AddProfile(object, stage.mainCamera, sun, kSunrise);
  clock->day = AddProfile(object, stage.mainCamera, sun, kDay);
  clock->sunset = AddProfile(object, stage.mainCamera, sun, kSunset);
  clock->night = AddProfile(object, stage.mainCamera, sun, kNight);
}

}  // namespace Village
