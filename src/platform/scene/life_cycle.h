// Takes components from waking to destruction. For the scene runtime's own use.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"

class LifeCycle {
 public:
  // The hidden parent of a scene's top objects.
  static std::unique_ptr<SceneObject> MakeHolder(std::string name);

  // A held object stays inactive whatever its own flag says, so it can be built before anything wakes.
  static void Hold(SceneObject& object);
  static void Release(SceneObject& object);

  // Run whichever of wake, enable and disable a change of the switches calls for.
  static void Settle(SceneObject& object);
  static void Settle(Component& component);

  static void RunStarts();
  static void RunFixedSteps();
  static void RunUpdates();
  static void RunLateUpdates();

  static void TellPaused(bool paused);
  static void TellFocused(bool focused);
  static void TellQuitting();

  static void Condemn(Node object);
  static void Condemn(Ref<Component> component);
  static void DestroyCondemned();

 private:
  using Hook = void (Component::*)();
  using Components = std::vector<Ref<Component>>;

  template <class... Args>
  static void Call(Component& component, void (Component::*hook)(Args...), Args... args);
  template <class... Args>
  static void TellAll(void (Component::*hook)(Args...), Args... args);
  static void RunEach(Components& components, Hook hook);
  static void SortByBuildOrder(Components& components);
  static void Propagate(SceneObject& object, bool active, Components& affected);
  static void Dismantle(Component& component);
  static void Dismantle(SceneObject& object, std::vector<Node>& dismantled);
};
