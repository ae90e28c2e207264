/*
 * Covers the map with clouds that give way to an opening. The two classes share no calls, only a
 * transform: FogOfWar changes its object's scale, and FogBank reads the scale of its opening every
 * late update to fade and shift the clouds.
 */
#include "map/village/fog_of_war.h"

#include "core/util/interpolate.h"
#include "platform/math/scalars.h"
#include "platform/render/sprite_renderer.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "tasks/task_controller.h"

namespace Vantu {

void FogOfWar::OnWake() { _taskController = TaskController::instance; }

void FogOfWar::OnStart() {
  originalScale = Object()->LocalScale();
  // The scale must be saved before it is zeroed, since Grow multiplies it. Without a task
  // controller the opening stays at full size.
  if (_taskController && !_taskController->hasCompletedTask(taskName)) Object()->SetLocalScale(0);
}

void FogOfWar::unsetUncovered() { Object()->SetLocalScale(originalScale); }

Routine FogOfWar::Grow() {
  constexpr float kSeconds = 2;
  co_await Over(kSeconds, [this](float t) {
    Object()->SetLocalScale(originalScale * Interpolate::easeOutCubic(0, 1, t));
  });
}

void FogBank::OnWake() {
  for (const auto& picture : Object()->GetAllInChildren<SpriteRenderer>()) {
    _clouds.push_back({picture, picture->Object()->Position()});
  }
}

void FogBank::OnLateUpdate() {
  constexpr float kFringe = 5;  // How far past a cloud the opening's edge is when that has gone.
  constexpr float kRollAway = 2.5f;
  constexpr float kSway = 0.2f;
  constexpr float kSwaysPerSecond = 0.5f;

  const Vec3 centre = opening->Position();
  const float radius = opening->LocalScale().x;
  for (const auto& [picture, home] : _clouds) {
    // With a radius of 12, a cloud 10 away is 2 / 5 = 0.4 gone: its alpha is 0.6 and it has moved
    // 1 unit aside.
    const float gone = Math::Clamp01((radius - glm::distance(home, centre)) / kFringe);
    picture->SetEnabled(gone < 1);
    if (gone == 1) continue;
    // Home feeds the phase, so neighbouring clouds do not sway in step.
    const float sway = kSway * std::sin(Time::Now() * kSwaysPerSecond + home.x + 2 * home.z);
    picture->color.a = 1 - gone;
    picture->Object()->SetPosition(home +
                                   Axis::Right * (sway + Math::Sign(home.x - centre.x) * gone * kRollAway));
  }
}

}  // namespace Vantu
