/*
 * Moves components through their stages, calls the matching hooks and carries out queued
 * destruction. Settle works out the new state from the flags, so a change that makes no difference
 * calls nothing. A component that goes live before its start is queued in toStart, and RunStarts
 * enters it in the per-frame lists that RunEach walks. Condemn only queues; DestroyCondemned runs
 * the hooks and then frees the memory.
 */
#include "platform/scene/life_cycle.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/type_name.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"

namespace {

struct Lists {
  std::vector<Ref<Component>> toStart;
  std::vector<Ref<Component>> fixedSteps;
  std::vector<Ref<Component>> updates;
  std::vector<Ref<Component>> lateUpdates;
  std::vector<Ref<Component>> condemnedComponents;
  std::vector<Node> condemnedObjects;
};

Lists& TheLists() {
  [[clang::no_destroy]] static Lists lists;
  return lists;
}

}  // namespace

template <class... Args>
void LifeCycle::Call(Component& component, void (Component::*hook)(Args...), Args... args) {
  try {
    (component.*hook)(args...);
  } catch (const std::exception& error) {
    Log::Exception(error, fmt::format("{} on '{}'", TypeName(typeid(component)), component.Object()->Path()));
  }
}

std::unique_ptr<SceneObject> LifeCycle::MakeHolder(std::string name) {
  auto holder = std::make_unique<SceneObject>(SceneObject::Key{}, std::move(name));
  // The holder has no parent to take its state from, so the flag is set directly; objects placed
  // under it then count their parent as active.
  holder->_activeInHierarchy = true;
  return holder;
}

void LifeCycle::Hold(SceneObject& object) {
  object._held = true;
  Settle(object);
}

void LifeCycle::Release(SceneObject& object) {
  object._held = false;
  Settle(object);
}

void LifeCycle::SortByBuildOrder(Components& components) {
  // Propagate collects in tree order; sorting makes the hooks run in the order in which the
  // components were built.
  std::ranges::sort(components, {}, [](const Ref<Component>& component) { return component->_buildOrder; });
}

void LifeCycle::Settle(SceneObject& object) {
  const bool parentIsActive = !object._parent || object._parent->_activeInHierarchy;
  // Every flag is set before any hook runs, so each hook sees the whole tree as it now is.
  Components affected;
  Propagate(object, parentIsActive, affected);
  SortByBuildOrder(affected);
  for (const auto& component : affected) Settle(*component);
}

void LifeCycle::Propagate(SceneObject& object, bool parentIsActive, Components& affected) {
  const bool active = parentIsActive && object._active && !object._held && !object._dismantled;
  // Descendants depend on this object's state, so when it does not change theirs cannot either.
  // Switching off a parent therefore leaves out a child that was already off, with all that is
  // below it.
  if (std::exchange(object._activeInHierarchy, active) == active) return;
  for (const auto& component : object._components) affected.emplace_back(component.get());
  for (const auto& child : object._children) Propagate(*child, active, affected);
}

void LifeCycle::Settle(Component& component) {
  using enum Component::Stage;
  const SceneObject& object = *component._object;
  // Stands before the early return below: a disabled component is not live, yet its routines may
  // be running, and they must end when the object is deactivated.
  if (!object._activeInHierarchy) component.StopAllRoutines();

  if (component._stage == Asleep && object._activeInHierarchy) {
    // While the stage is Waking, a Settle made from inside OnWake can neither wake the component
    // again nor enable it. A component that disables itself in OnWake thus gets no OnEnable.
    component._stage = Waking;
    Call(component, &Component::OnWake);
    component._stage = Awake;
  }

  const bool live = (component._stage == Awake || component._stage == Started) && component._enabled &&
                    object._activeInHierarchy;
  // The new state is stored before the hook runs, so an OnEnable that disables its own component
  // gets a matching OnDisable at once.
  if (std::exchange(component._live, live) == live) return;
  if (live && component._stage == Awake) TheLists().toStart.emplace_back(&component);
  Call(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void LifeCycle::RunStarts() {
  auto& lists = TheLists();
  // By index: a start may create more components, and they start in this same pass.
  for (std::size_t i = 0; i < lists.toStart.size(); ++i) {
    // A copy of the Ref, since OnStart may add to toStart and move its storage.
    const auto component = lists.toStart[i];
    // Enabling, disabling and enabling again before the start queues a component twice; the second
    // entry finds it Started and is passed over. One that is disabled now is dropped, and Settle
    // queues it again when it is next enabled.
    if (!component || !component->_live || component->_stage != Component::Stage::Awake) continue;

    component->_stage = Component::Stage::Started;
    if (component->_frameHooks.fixedStep) lists.fixedSteps.push_back(component);
    if (component->_frameHooks.update) lists.updates.push_back(component);
    if (component->_frameHooks.lateUpdate) lists.lateUpdates.push_back(component);
    Call(*component, &Component::OnStart);
  }
  lists.toStart.clear();
}

void LifeCycle::RunEach(Components& components, Hook hook) {
  // Only destroyed components leave the list. Disabled ones keep their place and are skipped until
  // they are live again.
  std::erase_if(components, [](const auto& component) { return !component; });
  for (const auto& component : components) {
    if (component->_live) Call(*component, hook);
  }
}

void LifeCycle::RunFixedSteps() { RunEach(TheLists().fixedSteps, &Component::OnFixedStep); }
void LifeCycle::RunUpdates() { RunEach(TheLists().updates, &Component::OnUpdate); }
void LifeCycle::RunLateUpdates() { RunEach(TheLists().lateUpdates, &Component::OnLateUpdate); }

template <class... Args>
void LifeCycle::TellAll(void (Component::*hook)(Args...), Args... args) {
  auto components = FindAll<Component>();
  SortByBuildOrder(components);
  for (const auto& component : components) Call(*component, hook, args...);
}

void LifeCycle::TellPaused(bool paused) { TellAll(&Component::OnAppPause, paused); }
void LifeCycle::TellFocused(bool focused) { TellAll(&Component::OnAppFocus, focused); }
void LifeCycle::TellQuitting() { TellAll(&Component::OnAppQuit); }

void LifeCycle::Condemn(Node object) {
  if (object && !std::exchange(object->_condemned, true)) TheLists().condemnedObjects.push_back(object);
}

void LifeCycle::Condemn(Ref<Component> component) {
  if (component) TheLists().condemnedComponents.push_back(component);
}

void LifeCycle::Dismantle(Component& component) {
  using enum Component::Stage;
  // Set before any hook, so that Settle finds the component no longer live and calls OnDisable if
  // it was. It also makes a second call return early.
  const auto reached = std::exchange(component._stage, Destroyed);
  if (reached == Asleep || reached == Destroyed) return;
  Settle(component);
  Call(component, &Component::OnDestroy);
  // When a component goes alone its object may still be active, and Settle then leaves the
  // routines running.
  component.StopAllRoutines();
}

// Hooks may move objects about meanwhile. A child that is moved out before its turn survives; an object
// whose turn has come is destroyed wherever it has got to.
void LifeCycle::Dismantle(SceneObject& object, std::vector<Node>& dismantled) {
  if (std::exchange(object._dismantled, true)) return;
  object._condemned = true;
  dismantled.emplace_back(&object);
  // With _dismantled set, this disables everything active below the object before its first
  // OnDestroy runs.
  Settle(object);
  for (std::size_t i = 0; i < object._components.size(); ++i) Dismantle(*object._components[i]);

  const auto isIntact = [](const auto& child) { return !child->_dismantled; };
  // Repeated because a hook may attach more children during a pass.
  while (std::ranges::any_of(object._children, isIntact)) {
    for (const Node child : object.Children()) {
      if (child->_parent == &object) Dismantle(*child, dismantled);
    }
  }
}

void LifeCycle::DestroyCondemned() {
  auto& lists = TheLists();
  // Hooks may condemn more while this runs; those go in a further round of the same frame.
  while (!lists.condemnedComponents.empty() || !lists.condemnedObjects.empty()) {
    // Every hook runs before any memory goes.
    const auto components = std::exchange(lists.condemnedComponents, {});
    for (const auto& component : components) {
      if (component) Dismantle(*component);
    }
    std::vector<Node> objects;
    for (const Node object : std::exchange(lists.condemnedObjects, {})) {
      if (object) Dismantle(*object, objects);
    }

    for (const auto& component : components) {
      if (!component) continue;
      auto& siblings = component->_object->_components;
      const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
      // Ownership leaves the vector before the erase, so the destructor runs only once the list of
      // siblings is whole again.
      const auto owned = std::move(*place);
      siblings.erase(place);
    }
    // Parents are listed before their children, so a child that was freed with its parent is an
    // empty Node by its turn.
    for (const Node object : objects) {
      // A scene's holder has no parent: the scene list lets go of it.
      if (object && object->_parent) object->LeaveParent();
    }
  }
}
