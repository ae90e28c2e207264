/*
 * Turns one time-of-day profile, or a mix of two, into the state that rendering reads: the current
 * atmosphere, global shader values, the camera's clearing, bloom and the sky material. Both
 * activate and blendTowards end in Apply, which must run the air before the lights, because the
 * environment colour is worked out from the ambient values just written. Applying leaves the
 * profile's own settings as they were, and copySettingsFromSystem goes the other way, from the
 * scene into the fields.
 */
#include "map/village/dynamic_lightmap_settings.h"

#include "fx/rendering/bloom_selective.h"
#include "game/map_light.h"
#include "platform/math/scalars.h"
#include "platform/render/light.h"
#include "platform/render/shaders.h"
#include "platform/render/sky.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"

namespace Vantu {
namespace {

// The reference is to a variable in Game, so code that reads the colour there and shaders that
// read the global see the same value.
void Publish(std::string_view name, Color& inHub, Color colour) {
  inHub = colour;
  Shaders::Globals().SetColor(name, colour);
}

}  // namespace

void DynamicLightmapSettings::OnStart() {
  createGradientTexture();
  if (_camera) bloomSelectiveComponent = _camera->Object()->Get<BloomSelective>();
}

void DynamicLightmapSettings::createGradientTexture() {
  // The gradients are read only here, so a later change to them shows after another call.
  // Activating makes that call, but blending uses whatever texture each profile already has.
  skyGradientTexture = Sky::GradientTexture(skyColours, cloudColours);
}

void DynamicLightmapSettings::activate() {
  createGradientTexture();
  // The profile is blended with itself at amount 0, so each mix gives its own value, and a flicker
  // of 1 leaves the spot light undimmed.
  Apply(*this, 0, 1, 0.5f);
}

void DynamicLightmapSettings::blendTowards(const DynamicLightmapSettings& other, float amount) {
  const float now = Time::Now();
  // Each wave runs from 0 to 1, and so does their product. At time 0 the sine part is 0.5 and the
  // cosine part 1, so the dip is 0.5; a flicker factor of 0.4 then leaves the first spot light at
  // 0.8 of its strength.
  const float dip = (0.5f + 0.5f * std::sin(20 * now)) * (0.5f + 0.5f * std::cos(4 * now));
  Apply(other, amount, 1 - spotLightFlickerFactor1 * dip, amount);
}

void DynamicLightmapSettings::Apply(const DynamicLightmapSettings& other, float amount, float flicker,
                                    float skyBlend) {
  ApplyAir(other, amount);
  ApplyLights(other, amount, flicker);
  if (_camera) {
    _camera->clear = cameraClearFlags;
    _camera->background = skyboxColor;
  }
  if (bloomSelectiveComponent)
    bloomSelectiveComponent->intensity = Math::Lerp(bloomFactor, other.bloomFactor, amount);
  if (auto& sky = Atmosphere::Current().sky) {
    sky->SetTexture("_SkySource", skyGradientTexture);
    sky->SetTexture("_SkyDest", other.skyGradientTexture);
    sky->SetFloat("_SkyBlendFactor", skyBlend);
    sky->SetFloat("_SkyNightFactor", Math::Lerp(nightFactor, other.nightFactor, amount));
  }
}

void DynamicLightmapSettings::ApplyAir(const DynamicLightmapSettings& other, float amount) const {
  AtmosphereSettings& air = Atmosphere::Current();
  // The switch and the mode are this profile's at any amount: if its fog is off, a blend carried
  // all the way to 1 still has none.
  air.fog = {.enabled = fogEnabled,
             .mode = fogMode,
             .color = Math::LerpUnclamped(fogColor, other.fogColor, amount),
             .start = Math::Lerp(fogStartDistance, other.fogStartDistance, amount),
             .end = Math::Lerp(fogEndDistance, other.fogEndDistance, amount),
             .density = Math::Lerp(fogDensity, other.fogDensity, amount)};
  air.ambientColor = Math::LerpUnclamped(ambientColor, other.ambientColor, amount);
  air.ambientIntensity = Math::Lerp(ambientIntensity, other.ambientIntensity, amount);
}

void DynamicLightmapSettings::ApplyLights(const DynamicLightmapSettings& other, float amount, float flicker) {
  const auto blend = [amount](Color mine, Color theirs) { return Math::LerpUnclamped(mine, theirs, amount); };
  // Colours are multiplied by their intensity before they are mixed, so a light that is out adds
  // no tint. Halfway from red at 0 to white at 2 comes white at 1, with no red in it.
  Publish(
      "_vrin_directionalLightColor", Game::_vrin_directionalLightColor,
      blend(directionalColor * directionalIntensity, other.directionalColor * other.directionalIntensity));
  Publish("_vrin_spotLightColor1", Game::_vrin_spotLightColor1,
          blend(spotLightColor1 * spotLightIntensity1, other.spotLightColor1 * other.spotLightIntensity1) *
              flicker);
  Publish("_vrin_spotLightColor2", Game::_vrin_spotLightColor2,
          blend(spotLightColor2 * spotLightIntensity2, other.spotLightColor2 * other.spotLightIntensity2));

  ShaderValues& globals = Shaders::Globals();
  Game::_vrin_ambientBrightness = Math::Lerp(ambientBrightness, other.ambientBrightness, amount);
  globals.SetFloat("_vrin_ambientBrightness", Game::_vrin_ambientBrightness);

  const AtmosphereSettings& air = Atmosphere::Current();
  // The shader gets what the getter returns after the set, not the bare sum, so it agrees with
  // RPGSkeletonObject, which reads the same getter.
  Game::set_vrin_environmentColorClamped(Game::_vrin_directionalLightColor +
                                         air.ambientColor * air.ambientIntensity);
  globals.SetColor("_vrin_environmentColorClamped", Game::vrin_environmentColorClamped());

  // Without a light, the direction published last stays in the globals.
  if (!realtimeLight) return;
  realtimeLight->color = blend(directionalColor, other.directionalColor);
  realtimeLight->intensity = Math::Lerp(directionalIntensity, other.directionalIntensity, amount);
  globals.SetVector("_vrin_directionalLightDirection", {-realtimeLight->Object()->Forward(), 0});
}

// Sun, spot lights, bloom, night factor and gradients are not read back and keep their values; so
// do the clear flags and background when there is no main camera.
void DynamicLightmapSettings::copySettingsFromSystem() {
  const AtmosphereSettings& air = Atmosphere::Current();
  fogEnabled = air.fog.enabled;
  fogMode = air.fog.mode;
  fogColor = air.fog.color;
  fogDensity = air.fog.density;
  fogStartDistance = air.fog.start;
  fogEndDistance = air.fog.end;
  ambientColor = air.ambientColor;
  ambientIntensity = air.ambientIntensity;
  if (const auto camera = Camera::Main()) {
    cameraClearFlags = camera->clear;
    skyboxColor = camera->background;
  }
}

}  // namespace Vantu
