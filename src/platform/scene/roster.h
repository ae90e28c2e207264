// Roster<T>: the live components of one kind, for systems that visit them all every frame.
#pragma once

#include <vector>

#include "platform/base/ref.h"

// A component joins in OnEnable and leaves in OnDisable.
template <class T>
class Roster {
 public:
  static void Join(T* member) { List().emplace_back(member); }
  static void Leave(T* member) { std::erase(List(), member); }

  // In order of joining. Copy it before a walk that may enable or disable members.
  static const std::vector<Ref<T>>& Members() { return List(); }

 private:
  static std::vector<Ref<T>>& List() {
    [[clang::no_destroy]] static std::vector<Ref<T>> members;
    return members;
  }
};
