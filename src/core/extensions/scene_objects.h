// Helpers for components that fill in their own fields when content has left them empty.
#pragma once

#include "platform/scene/scene_object.h"

namespace Extensions {

template <class T>
bool HasComponent(Node owner) {
  return static_cast<bool>(owner->Get<T>());
}

// Leaves a field alone that is set. Otherwise takes the owner's T, adding one if need be.
template <class T>
Ref<T> InjectComponent(Node owner, Ref<T>& component) {
  if (!component) component = owner->GetOrAdd<T>();
  return component;
}

// The same with the first T on the owner or below it, active or not. Nothing is added.
template <class T>
Ref<T> InjectChildComponent(Node owner, Ref<T>& component) {
  if (!component) component = owner->GetInChildren<T>(Inactive::Include);
  return component;
}

// Runs the action; what it throws is logged and goes no further.
void SafeInvoke(const Action& action);

}  // namespace Extensions
