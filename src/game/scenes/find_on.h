// Looking up a component by the name of its object, for screens that reach parts of a scene built apart
// from them.
#pragma once

#include <string_view>

#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"

namespace Vantu {

// The first T on the active object of that name or path, or none when either is missing.
template <class T>
Ref<T> FindOn(std::string_view objectName) {
  const Node object = FindObject(objectName);
  return object ? object->Get<T>() : nullptr;
}

}  // namespace Vantu
