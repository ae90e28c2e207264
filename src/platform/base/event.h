// Event<Args...>: a list of listeners.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/base/log.h"

// Listeners are called in the order of adding, over a snapshot: one added during a raise waits for the
// next, one removed during it is still called, one whose receiver was destroyed is not. A listener may
// destroy the event itself. Raising allocates nothing.
template <class... Args>
class Event {
 public:
  using Listener = Delegate<void(Args...)>;

  // Adding a listener twice has it called twice.
  void operator+=(Listener listener) {
    if (listener) Edit().push_back(std::move(listener));
  }

  // Removes the last equal listener.
  void operator-=(const Listener& listener) {
    if (!Has(listener)) return;
    auto& listeners = Edit();
    const auto last = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
  }

  bool Has(const Listener& listener) const {
    return _listeners && std::find(_listeners->begin(), _listeners->end(), listener) != _listeners->end();
  }
  bool IsEmpty() const { return !_listeners || std::none_of(_listeners->begin(), _listeners->end(), IsSet); }
  void Clear() { _listeners.reset(); }

  // An exception from a listener leaves the raise.
  void operator()(Args... args) const {
    const auto snapshot = _listeners;
    if (!snapshot) return;
    for (const auto& listener : *snapshot) listener(args...);
  }

  // An exception from a listener is logged, and the others are still called.
  void RaiseGuarded(Args... args) const {
    const auto snapshot = _listeners;
    if (!snapshot) return;
    for (const auto& listener : *snapshot) Log::Guard([&] { listener(args...); });
  }

 private:
  using Listeners = std::vector<Listener>;

  static bool IsSet(const Listener& listener) { return static_cast<bool>(listener); }

  Listeners& Edit() {
    if (!_listeners) _listeners = std::make_shared<Listeners>();
    if (_listeners.use_count() > 1) _listeners = std::make_shared<Listeners>(*_listeners);
    std::erase_if(*_listeners, std::not_fn(IsSet));
    return *_listeners;
  }

  std::shared_ptr<Listeners> _listeners;
};
