// The light and air of one time of day.
#pragma once

#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/gradient.h"

class BloomSelective;
class Light;

namespace Vantu {

class DynamicLightmapSettings : public Component {
 public:
  void activate();
  // Whatever cannot be blended (the kind of fog, how the camera clears) stays this profile's.
  void blendTowards(const DynamicLightmapSettings& other, float amount);
  void createGradientTexture();
  // Takes the scene's air as it is now.
  void copySettingsFromSystem();

  bool fogEnabled = false;
  FogMode fogMode = FogMode::Linear;
  Color fogColor;
  float fogDensity = 0;
  float fogStartDistance = 0;
  float fogEndDistance = 0;

  Color ambientColor;
  float ambientIntensity = 1;
  float ambientBrightness = 1;
  Color directionalColor;
  float directionalIntensity = 0;
  Color spotLightColor1;
  float spotLightIntensity1 = 0;
  float spotLightFlickerFactor1 = 0;  // From 0, steady, to 1.
  Color spotLightColor2;
  float spotLightIntensity2 = 0;

  Color skyboxColor;
  CameraClear cameraClearFlags = CameraClear::SolidColor;
  float bloomFactor = 0;
  float nightFactor = 0;
  Gradient skyColours, cloudColours;
  TexturePtr skyGradientTexture;

  Ref<Camera> _camera;
  // The sun, "Directional Realtime"; without one the profile lights only the shaders.
  Ref<Light> realtimeLight;

 private:
  void OnStart() override;

  void Apply(const DynamicLightmapSettings& other, float amount, float flicker, float skyBlend);
  void ApplyAir(const DynamicLightmapSettings& other, float amount) const;
  void ApplyLights(const DynamicLightmapSettings& other, float amount, float flicker);

  Ref<BloomSelective> bloomSelectiveComponent;
};

// Only marks its object.
class DynamicRenderable final : public Component {};

}  // namespace Vantu
