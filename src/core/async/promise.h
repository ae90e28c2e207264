// Work that ends later. The worker keeps a Promise and hands it out as an IPromise, which can only be
// listened to. Both are handles: copy them freely, and capture them by value.
//
// A promise has one callback for each outcome, and a later one replaces an earlier. A callback given
// when its outcome already stands runs at once instead. Nothing refuses a second settling.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <boost/describe/enum.hpp>

#include "core/async/rejection.h"
#include "platform/base/delegate.h"

namespace Framework::Async {

BOOST_DEFINE_ENUM_CLASS(PromiseStates, Pending, Resolved, Rejected, Aborted)

struct PromiseUsageException : std::logic_error {
  PromiseUsageException() : std::logic_error("A promise was misused.") {}
};

namespace detail {
template <class F>
inline constexpr bool kTakesNothing = std::is_invocable_v<F&>;
template <class C, class M>
inline constexpr bool kTakesNothing<M C::*> = std::is_invocable_v<M C::*, C*>;
}  // namespace detail

template <class T = void>
class IPromise;

// Made by itself it is no promise at all, and false.
template <>
class IPromise<void> {
 public:
  using FailureCallback = Delegate<void(const Rejection&)>;

  IPromise() = default;

  explicit operator bool() const { return _core != nullptr; }
  bool operator==(const IPromise&) const = default;

  PromiseStates State() const { return Shared().state; }
  bool Pending() const { return State() == PromiseStates::Pending; }

  IPromise Then(Action callback) const;
  IPromise Else(FailureCallback onFail) const;

  IPromise Then(const auto& receiver, auto callback) const { return Then(Action(receiver, callback)); }
  IPromise Else(const auto& receiver, auto onFail) const { return Else(FailureCallback(receiver, onFail)); }

 protected:
  struct Core {
    PromiseStates state = PromiseStates::Pending;
    Action onResolved;
    FailureCallback onRejected;
    std::optional<Rejection> rejection;
  };

  explicit IPromise(std::shared_ptr<Core> core) : _core(std::move(core)) {}

  // Throws PromiseUsageException when there is no promise.
  Core& Shared() const;

  // These take the promise by value, since a callback may drop the caller's own handle.
  static void CallResolved(IPromise promise);
  static void SetRejected(IPromise promise, Rejection rejection);
  void SetAborted() const;

 private:
  std::shared_ptr<Core> _core;
};

// Its callback with a value and its callback without are two slots; the one with the value runs first.
template <class T>
class IPromise : public IPromise<> {
 public:
  using ValueCallback = Delegate<void(const T&)>;

  IPromise() = default;

  // The callback may take the value or not.
  template <class F>
  IPromise Then(F callback) const {
    return Attach(CallbackFor<F>(std::move(callback)));
  }
  template <class F>
  IPromise Then(const auto& receiver, F callback) const {
    return Attach(CallbackFor<F>(receiver, std::move(callback)));
  }

  IPromise Else(auto... onFail) const {
    const IPromise self = *this;
    IPromise<>::Else(onFail...);
    return self;
  }

 protected:
  struct TypedCore : Core {
    T value{};
    ValueCallback onValue;
  };

  explicit IPromise(std::shared_ptr<TypedCore> core) : IPromise<>(std::move(core)) {}

  TypedCore& Typed() const { return static_cast<TypedCore&>(Shared()); }

 private:
  template <class F>
  using CallbackFor = std::conditional_t<detail::kTakesNothing<F>, Action, ValueCallback>;

  IPromise Attach(Action callback) const {
    const IPromise self = *this;
    IPromise<>::Then(std::move(callback));
    return self;
  }

  IPromise Attach(ValueCallback callback) const {
    const IPromise self = *this;
    if (State() == PromiseStates::Resolved) {
      callback(T(Typed().value));
    } else {
      Typed().onValue = std::move(callback);
    }
    return self;
  }
};

// Made by itself it is a new, pending promise.
template <class T = void>
class Promise : public IPromise<T> {
 public:
  Promise() : IPromise<T>(std::make_shared<typename IPromise<T>::TypedCore>()) {}

  static IPromise<T> Resolved(T value) { return Promise().Resolve(std::move(value)); }
  static IPromise<T> Rejected(Rejection rejection) { return Promise().Reject(std::move(rejection)); }

  IPromise<T> Resolve(T value) const {
    Promise self = *this;
    auto& core = self.Typed();
    core.state = PromiseStates::Resolved;
    core.value = value;
    core.onValue(value);
    Promise::CallResolved(self);
    return self;
  }

  IPromise<T> Reject(Rejection rejection) const {
    Promise self = *this;
    Promise::SetRejected(self, std::move(rejection));
    return self;
  }

 protected:
  // For a promise that can give up: it is pending no more, and forgets its callbacks.
  void Abort() const {
    this->Typed().onValue = {};
    this->SetAborted();
  }
};

template <>
class Promise<void> : public IPromise<> {
 public:
  Promise();

  static IPromise<> Resolved() { return Promise().Resolve(); }
  static IPromise<> Rejected(Rejection rejection) { return Promise().Reject(std::move(rejection)); }

  IPromise<> Resolve() const;
  IPromise<> Reject(Rejection rejection) const;

 protected:
  // For a promise that can give up: it is pending no more, and forgets its callbacks.
  void Abort() const { SetAborted(); }
};

// Settles `next` as `promise` settles. That takes both of its callbacks, and it is what is returned.
IPromise<> Forward(IPromise<> promise, Promise<> next);

template <class T>
  requires(!std::is_void_v<T>)
IPromise<T> Forward(IPromise<T> promise, Promise<T> next) {
  return promise.Then([next](const T& value) { next.Resolve(value); })
      .Else([next](const Rejection& rejection) { next.Reject(rejection); });
}

}  // namespace Framework::Async
