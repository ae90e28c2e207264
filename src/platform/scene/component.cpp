/*
 * Lets a component be switched, run routines, schedule calls and be destroyed, passing the work on
 * to LifeCycle, RoutineRun and DelayedCall. A component holds only handles to its routines; the
 * list of runs keeps them alive. Destroy merely queues its target, which lasts until the end of
 * the frame.
 */
#include "platform/scene/component.h"

#include "platform/base/log.h"
#include "platform/base/type_name.h"
#include "platform/routines/routine_run.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/scene_object.h"

Component::~Component() { StopAllRoutines(); }

void Component::SetEnabled(bool enabled) {
  // Without an object only the flag is stored, and a later Settle reads it.
  if (std::exchange(_enabled, enabled) != enabled && _object) LifeCycle::Settle(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!routine) return {};
  if (!_object->IsActiveInHierarchy() || _stage == Stage::Destroyed) {
    Log::Warning("{} cannot start a routine: '{}' is inactive", TypeName(typeid(*this)), _object->Path());
    return {};
  }

  // Handles of ended routines are dropped here, so the list does not grow with each start.
  std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  const auto run = std::make_shared<RoutineRun>(std::move(routine));
  _routines.emplace_back(run);  // Before the first step, which may stop all routines.
  RoutineRun::Begin(run);
  return RoutineHandle(run);
}

void Component::StopAllRoutines() {
  // The list is emptied before the loop, because stopping a routine may run destructors that come
  // back to _routines.
  for (const auto& routine : std::exchange(_routines, {})) routine.Stop();
}

DelayedCall Component::After(float seconds, Action action) {
  return DelayedCall::Schedule(Life(), std::move(action), seconds, std::nullopt);
}

DelayedCall Component::Every(float seconds, Action action, float firstAfter) {
  return DelayedCall::Schedule(Life(), std::move(action), firstAfter, seconds);
}

bool Component::IsCallPending(const Action& action) const { return DelayedCall::AnyPending(Life(), action); }
void Component::CancelCalls(const Action& action) { DelayedCall::CancelAll(Life(), action); }
void Component::CancelAllCalls() { DelayedCall::CancelAll(Life(), std::nullopt); }

void Destroy(Node object) { LifeCycle::Condemn(object); }
void Destroy(Ref<Component> component) { LifeCycle::Condemn(component); }

void DestroyAfter(Node object, float seconds) {
  DelayedCall::Schedule(object.Life(), [object] { Destroy(object); }, seconds, std::nullopt);
}
