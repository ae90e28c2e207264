// Ref<T>: the only way to keep a scene object, a component or a service.
#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "platform/base/tracked.h"

namespace detail {
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType, bool destroyed);
[[noreturn]] void ThrowUntracked(const std::type_info& type);
}  // namespace detail

// A weak handle. It is false once its target is destroyed, and throws std::logic_error when followed
// then. T may be incomplete, and may be an interface of a class that derives from Tracked.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _life(target ? LifeOf(*target) : Lifetime{}) {}

  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Life()) {}

  explicit operator bool() const { return _life.IsAlive(); }

  // Null when empty or destroyed. Use the pointer at once; never keep it.
  T* Get() const { return _life.IsAlive() ? _target : nullptr; }

  T* operator->() const {
    if (!_life.IsAlive()) detail::ThrowEmptyRef(typeid(T*), _life.WasEverAlive());
    return _target;
  }
  T& operator*() const { return *operator->(); }

  // The same object as a subclass or as another interface; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  Lifetime Life() const { return _life; }

  // A destroyed target equals none.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return _life == other.Life() || (!*this && !other);
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  static Lifetime LifeOf(T& target) {
    if constexpr (std::is_base_of_v<Tracked, T>) {
      return target.Life();
    } else {
      static_assert(std::is_polymorphic_v<T>, "Derive the class from Tracked");
      const auto* tracked = dynamic_cast<const Tracked*>(&target);
      if (!tracked) detail::ThrowUntracked(typeid(target));
      return tracked->Life();
    }
  }

  T* _target = nullptr;
  Lifetime _life;
};
