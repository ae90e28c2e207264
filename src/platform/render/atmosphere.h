// The air of a scene: its fog, its ambient light and its sky.
#pragma once

#include <optional>

#include "platform/math/color.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct Fog {
  // How much of a thing the fog hides, 0 to 1, at a distance from the camera.
  float AmountAt(float distance) const;

  bool enabled = false;
  FogMode mode = FogMode::Linear;
  Color color{0.5f, 0.5f, 0.5f, 1};
  float start = 10;  // Linear fog runs from `start` to `end`; the others go by `density`.
  float end = 60;
  float density = 0.02f;
};

struct AtmosphereSettings {
  Fog fog;
  Color ambientColor{1, 1, 1, 1};
  float ambientIntensity = 1;
  // What CameraClear::Sky shows (see sky.h). Without one, such a camera shows its background.
  std::optional<Material> sky;
};

// Put one in a scene, and its settings leave with that scene.
class Atmosphere : public Component {
 public:
  Atmosphere();
  ~Atmosphere() override;

  // The settings of the newest one that exists, active or not; else a set that belongs to no scene.
  static AtmosphereSettings& Current();

  AtmosphereSettings settings;
};
