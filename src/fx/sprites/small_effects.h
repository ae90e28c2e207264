// Small effects for templates to carry.
#pragma once

#include "platform/scene/template.h"

class Camera;

namespace Vantu {

// Makes so many copies of a template, one after another, from its start.
class FXSpawner final : public Component {
 public:
  Template resource;
  int maxObjects = 1;
  int spawnedObjects = 0;
  float spawnDelay = 1;
  Node parent;

 private:
  void OnStart() override { StartRoutine(Spawn()); }
  Routine Spawn();
};

// Pops up, then wobbles and turns for as long as it lives.
class EffectLightOrb final : public Component {
 public:
  float animationTime = 1;

 private:
  void OnWake() override;
  void OnUpdate() override;

  float animTime = 0;
  Vec3 originalScale;
};

// On the camera that sees the smoke layer: switches the two planes that show its picture.
class EffectSmoke final : public Component {
 public:
  // That of the object named "Smoke Camera"; empty in a scene without one.
  static Ref<EffectSmoke> getGlobalEffectSmoke();

  void setActive(bool isActive);

  Node smokePlane, fullscreenPlane;
  bool active = false;

 private:
  void OnStart() override { setActive(true); }

  static inline Ref<EffectSmoke> TheSmokeEffect;
};

// A logo that can vanish in smoke.
class OrviaLogo final : public Component {
 public:
  // It is drawn once more, on the smoke layer, and is then gone.
  void turnToSmoke();
};

// Sweeps its rectangle up and down, for a gleam behind a mask.
class Shimmer final : public Component {
  void OnUpdate() override;

  float shimmerFactor = 0;
};

}  // namespace Vantu
