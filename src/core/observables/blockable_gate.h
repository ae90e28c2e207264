// A truth value that any number of parties can hold shut (false). It opens when the last lets go.
#pragma once

#include <set>
#include <type_traits>

#include "core/observables/properties.h"

namespace Framework::Flow {

struct IBlocker {};

// A token to block with, for an owner that needs more than one.
template <class T = const void*>
struct Blocker : IBlocker {
  explicit Blocker(T owner) : owner(std::move(owner)) {}

  T owner;
};

class BlockableGate : public BoolProperty {
 public:
  using BoolProperty::operator=;

  // A gate made shut has no blocker, and opens once one has come and gone.
  explicit BlockableGate(bool initialValue = true) : BoolProperty(initialValue) {}

  // Any object can block, usually `this`, and counts once. Only its identity is kept.
  void AddBlocker(const auto* blocker) {
    if (_blockers.insert(Identity(blocker)).second) SetValue(false);
  }
  void RemoveBlocker(const auto* blocker) {
    if (_blockers.erase(Identity(blocker)) > 0) SetValue(_blockers.empty());
  }

  void ClearAll() {
    _blockers.clear();
    SetValue(true);
  }

  int Count() const { return static_cast<int>(_blockers.size()); }

 private:
  // The same whichever base or interface the object is seen through.
  template <class T>
  static const void* Identity(const T* blocker) {
    if constexpr (std::is_polymorphic_v<T>) {
      return dynamic_cast<const void*>(blocker);
    } else {
      return blocker;
    }
  }

  std::set<const void*> _blockers;
};

}  // namespace Framework::Flow
