// A set of callbacks, for a service that keeps listeners of its own beside the hub.
#pragma once

#include <algorithm>
#include <concepts>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/base/log.h"

// T is a Delegate. A walk over the list throws std::logic_error at its next step once the list has changed.
template <class T>
class EventSubscriptionList {
 public:
  class Walk {
   public:
    explicit Walk(const EventSubscriptionList& list) : _list(list), _revision(list._revision) {}

    T operator*() const { return _list._subscribers.at(_index); }
    bool operator==(std::default_sentinel_t) const { return _index >= _list._subscribers.size(); }
    void operator++() {
      if (_revision != _list._revision)
        throw std::logic_error("The subscribers changed while they were being called.");
      ++_index;
    }

   private:
    const EventSubscriptionList& _list;
    int _revision;
    size_t _index = 0;
  };

  // An equal callback is kept only once.
  void Add(T value) {
    if (std::ranges::count(_subscribers, value) > 0) return;
    _subscribers.push_back(std::move(value));
    ++_revision;
  }

  void Remove(const T& value) {
    if (std::erase(_subscribers, value) > 0) ++_revision;
  }

  int Count() const { return static_cast<int>(_subscribers.size()); }

  const EventSubscriptionList& All() const { return *this; }
  Walk begin() const { return Walk(*this); }
  std::default_sentinel_t end() const { return {}; }

  // Calls all but the free functions. One that throws is logged, and the rest are still called.
  void Invoke() const
    requires std::invocable<T>
  {
    for (const T callback : All()) {
      if (!callback.IsFreeFunction()) Log::Guard(callback);
    }
  }

 private:
  std::vector<T> _subscribers;
  int _revision = 0;
};
