/*
 * Runs five small effects that do not call one another. The spawner waits in a routine, the orb
 * and the shimmer add up frame time in OnUpdate, and the logo acts when a caller asks. The smoke
 * switch is shared through one static reference, which the first successful search fills.
 */
#include "fx/sprites/small_effects.h"

#include "core/util/interpolate.h"
#include "platform/math/scalars.h"
#include "platform/render/drawable.h"
#include "platform/routines/waits.h"
#include "platform/scene/scenes.h"

namespace Vantu {

// The first copy comes at once: with maxObjects 3 and spawnDelay 1, copies appear at about 0, 1
// and 2 seconds.
Routine FXSpawner::Spawn() {
  while (spawnedObjects < maxObjects) {
    resource.Instantiate(parent);
    ++spawnedObjects;
    co_await Seconds(spawnDelay);
  }
}

void EffectLightOrb::OnWake() { originalScale = Object()->LocalScale(); }

void EffectLightOrb::OnUpdate() {
  constexpr float kDegreesPerCycle = 54;
  constexpr Vec3 kSquash{0.1f, -0.1f, 0};

  animTime += Time::Delta() / animationTime;
  // Only the growth is clamped. animTime runs on past 1, so the turning and the squash continue at
  // full size.
  const float grown = Interpolate::easeOutBack(0.f, 1.f, Math::Clamp01(animTime));
  Object()->SetLocalEuler({0, 0, animTime * kDegreesPerCycle});
  Object()->SetLocalScale((originalScale + kSquash * std::sin(Math::kPi * animTime)) * grown);
}

Ref<EffectSmoke> EffectSmoke::getGlobalEffectSmoke() {
  // A search that finds nothing is not remembered, so the next call searches again.
  if (TheSmokeEffect) return TheSmokeEffect;
  if (const Node camera = FindObject("Smoke Camera")) TheSmokeEffect = camera->Get<EffectSmoke>();
  return TheSmokeEffect;
}

void EffectSmoke::setActive(bool isActive) {
  active = isActive;
  smokePlane->SetActive(isActive);
  fullscreenPlane->SetActive(isActive);
}

void OrviaLogo::turnToSmoke() {
  Object()->SetLayer(Layers::Find("SMOKE_EFFECT").value_or(Object()->Layer()));
  // Destroying the object here directly would leave nothing to draw on the new layer, so that
  // waits for the draw.
  Object()->Get<Drawable>()->aboutToDraw += {this, [this] { Destroy(Object()); }};
}

void Shimmer::OnUpdate() {
  constexpr float kSecondsPerRadian = 0.35f;
  constexpr float kReach = 400;
  constexpr float kMiddle = -50;

  shimmerFactor += Time::Delta() / kSecondsPerRadian;
  // Swings between -450 and 350.
  Object()->SetAnchoredPosition3D({0, kMiddle + std::sin(shimmerFactor) * kReach, 0});
}

}  // namespace Vantu
