// Calls made later on the game clock. Components ask for them: see Component::After and Component::Every.
#pragma once

#include <optional>

#include "platform/base/delegate.h"

// One waiting call. Dropping the handle leaves the call waiting.
class DelayedCall {
 public:
  DelayedCall() = default;

  // Never fires in the frame that asks for it, nor once the owner has been destroyed.
  static DelayedCall Schedule(Lifetime owner, Action action, float delay, std::optional<float> interval);
  // With an action, only the owner's calls that equal it.
  static void CancelAll(Lifetime owner, const std::optional<Action>& action);
  static bool AnyPending(Lifetime owner, const Action& action);
  static void FireDue();

  bool IsPending() const;
  void Cancel() const;

 private:
  explicit DelayedCall(std::uint64_t id) : _id(id) {}

  std::uint64_t _id = 0;
};
