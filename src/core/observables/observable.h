// A value that tells its listeners when it changes.
//
//   gold = 120;                                       // raises the change, if it is one
//   gold.Subscribe(this, &Purse::OnGoldChanged, true);  // (previous, current), and once right now
//   gold.Unsubscribe(this, &Purse::OnGoldChanged);
//
// Listeners run inside the write, in the order of subscribing. One that writes the value again finishes
// its own round first, so the listeners after it then hear the outer, stale pair last.
#pragma once

#include <any>
#include <cmath>
#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/observables/binding.h"
#include "core/util/to_text.h"
#include "platform/base/event.h"

template <class T>
using ObservableChangedDelegate = Delegate<void(const T& prev, const T& cur)>;

namespace Framework {

// What observables of every type have in common.
template <>
class Observable<void> : public Tracked {
 public:
  // Raised before the listeners that take the values.
  mutable Event<> Changed;

  Observable(const Observable&) = delete;
  Observable& operator=(const Observable&) = delete;
  virtual ~Observable() = default;

  virtual std::any RawValue() const = 0;
  virtual const std::type_info& Type() const = 0;
  // Announces the value as it is, for when its contents changed in place.
  virtual void RaiseChangedEvent() = 0;

 protected:
  Observable() = default;
};

// Hand one out as const to let others read, listen and follow, but not write.
template <class T>
class Observable : public Observable<> {
 public:
  using Listener = ObservableChangedDelegate<T>;

  Observable() = default;
  explicit Observable(T initialValue) : _value(std::move(initialValue)) {}

  const T& Value() const { return _value; }
  operator const T&() const { return _value; }

  void SetValue(T value) {
    if (IsSame(_value, value)) return;
    const T previous = std::exchange(_value, value);
    OnWritten(previous, value);
  }
  void operator=(T value) { SetValue(std::move(value)); }

  // Subscribing twice has the listener called twice. The immediate call gets (current, current).
  void Subscribe(Listener listener, bool invokeImmediately = false) const {
    _changedTo += listener;
    if (!invokeImmediately) return;
    const T current = _value;
    listener(current, current);
  }
  void Unsubscribe(const Listener& listener) const { _changedTo -= listener; }

  template <class F>
    requires(!std::same_as<F, bool>)
  void Subscribe(const auto& receiver, F operation, bool invokeImmediately = false) const {
    Subscribe(Listener(receiver, std::move(operation)), invokeImmediately);
  }
  void Unsubscribe(const auto& receiver, auto operation) const { Unsubscribe(Listener(receiver, operation)); }

  // Through it this observable follows another.
  ObservableBindings<T>& DataSource() { return _dataSource; }

  // A new observable that holds selector(value) from now on. It starts with the value, raising nothing,
  // and then binds, which maps the value twice more.
  template <class Selector>
  auto Select(Selector selector) const {
    using Result = std::decay_t<std::invoke_result_t<Selector, const T&>>;
    auto derived = std::make_shared<Observable<Result>>(selector(_value));
    derived->DataSource().Bind(*this, std::move(selector));
    return derived;
  }

  std::any RawValue() const override { return _value; }
  const std::type_info& Type() const override { return typeid(T); }
  std::string ToString() const { return ToText(_value); }

  void RaiseChangedEvent() override {
    const T current = _value;
    Observable::OnWritten(current, current);
  }

  // Two observables are equal by identity, or when either refers to nothing. To compare values, use Value().
  friend bool operator==(const Observable& a, const Observable& b) {
    if constexpr (requires { a._value.Life(); }) {
      if (!a._value || !b._value) return true;
    }
    return &a == &b;
  }

 protected:
  virtual void OnWritten(const T& previous, const T& current) {
    const Lifetime self = Life();
    Changed();
    if (self.IsAlive()) RaiseChangedTo(previous, current);
  }
  void RaiseChangedTo(const T& previous, const T& current) const { _changedTo(previous, current); }

 private:
  static bool IsSame(const T& a, const T& b) {
    if constexpr (std::floating_point<T>) {
      return a == b || (std::isnan(a) && std::isnan(b));
    } else {
      return a == b;
    }
  }

  mutable Event<const T&, const T&> _changedTo;
  T _value{};
  ObservableBindings<T> _dataSource{*this};
};

template <class T = void>
using IObservable = Observable<T>;

// A constant, for where an observable is expected.
template <class T>
std::shared_ptr<Observable<T>> Property(T value) {
  return std::make_shared<Observable<T>>(std::move(value));
}

}  // namespace Framework
