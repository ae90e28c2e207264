// Component: behaviour attached to a scene object.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/base/ref.h"
#include "platform/routines/delayed_call.h"
#include "platform/routines/routine.h"

class SceneObject;
using Node = Ref<SceneObject>;

class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  // Empty inside the constructor.
  Node Object() const { return _object; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy: true from OnEnable until OnDisable.
  bool IsLive() const { return _live; }

  // Runs the routine's first step at once. It ends when the object is deactivated or this component is
  // destroyed, but not when it is merely disabled. On an inactive object nothing starts, with a warning.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Calls on the game clock. They fire on an inactive object too, and end with this component.
  DelayedCall After(float seconds, Action action);
  DelayedCall Every(float seconds, Action action, float firstAfter = 0);
  bool IsCallPending(const Action& action) const;
  void CancelCalls(const Action& action);
  void CancelAllCalls();

 protected:
  // An exception from any hook is logged, and the frame goes on.

  // Once, inside the call that first finds the object active, even on a disabled component.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  // Once, before the first update of any kind, and after everything built with it has woken.
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  // Only if it woke. Everything that is destroyed with it can still be reached.
  virtual void OnDestroy() {}

  // To every component that has woken on an object that is active.
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

 private:
  friend class SceneObject;
  friend class LifeCycle;

  enum class Stage : std::uint8_t { Asleep, Waking, Awake, Started, Destroyed };

  // Which per-frame hooks a class overrides: the frame visits only those.
  struct FrameHooks {
    bool fixedStep = false;
    bool update = false;
    bool lateUpdate = false;
  };

  template <class T>
  static constexpr FrameHooks FrameHooksOf() {
    using Inherited = void (Component::*)();
    return {!requires {requires std::is_same_v<decltype(&T::OnFixedStep), Inherited>;
  }
  , !requires { requires std::is_same_v<decltype(&T::OnUpdate), Inherited>; },
      !requires { requires std::is_same_v<decltype(&T::OnLateUpdate), Inherited>; }
};
}

Node _object;
std::vector<RoutineHandle> _routines;
std::uint64_t _buildOrder = 0;
FrameHooks _frameHooks;
Stage _stage = Stage::Asleep;
bool _enabled = true;
bool _live = false;
}
;

// Both wait for the end of the frame, and do nothing to what is already gone.
// An object takes its children and components with it; a component goes alone.
void Destroy(Node object);
void Destroy(Ref<Component> component);
void DestroyAfter(Node object, float seconds);
