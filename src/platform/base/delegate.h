// Delegate<Signature>: the one callback type.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/ref.h"

template <class Signature>
class Delegate;

// Calls one of:
//   {this, &Lantern::Light}   a member function; equal to any delegate with that receiver and function
//   {this, [this] { ... }}    a closure that belongs to a receiver
//   [] { ... }                a closure; equal only to its own copies
//   &Light                    a free function
// The receiver is a pointer or a Ref. Once it is destroyed the delegate is false, and calling it, like
// calling an empty delegate, does nothing and gives a default result. So a closure that captures `this`
// always names its receiver. A target may leave out all of the arguments.
template <class R, class... Args>
class Delegate<R(Args...)> {
  template <class F, class... Bound>
  static constexpr bool kAccepts =
      std::is_invocable_r_v<R, F&, Bound..., Args...> || std::is_invocable_r_v<R, F&, Bound...>;

 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class F>
    requires(!std::is_same_v<F, Delegate> && kAccepts<F>)
  Delegate(F function) : _target(std::make_shared<Function<F>>(std::move(function))) {}

  template <class T, class F>
  Delegate(T* receiver, F operation) : Delegate(Ref<T>(receiver), std::move(operation)) {}

  template <class T, class F>
  Delegate(const Ref<T>& receiver, F operation) : _receiver(receiver.Life()) {
    if (!receiver) return;
    if constexpr (std::is_member_function_pointer_v<F>) {
      _target = BindMethod(receiver.Get(), operation);
    } else {
      _target = std::make_shared<Function<F>>(std::move(operation));
    }
  }

  explicit operator bool() const { return _target && (!_receiver.WasEverAlive() || _receiver.IsAlive()); }

  R operator()(Args... args) const {
    if (!*this) return Nothing();
    const auto running = _target;  // The target may overwrite or destroy this very delegate.
    return running->Call(std::forward<Args>(args)...);
  }

  // Names nothing for a delegate without a receiver.
  Lifetime Receiver() const { return _receiver; }
  bool IsFreeFunction() const { return _target && _target->IsFreeFunction(); }

  bool operator==(const Delegate& other) const {
    if (_target == other._target) return true;
    return _target && other._target && _receiver == other._receiver && _target->Equals(*other._target);
  }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual R Call(Args... args) = 0;
    virtual bool Equals(const Target& other) const = 0;
    virtual bool IsFreeFunction() const { return false; }
  };

  template <class F>
  struct Function final : Target {
    explicit Function(F&& f) : function(std::move(f)) {}

    R Call([[maybe_unused]] Args... args) override {
      if constexpr (std::is_invocable_v<F&, Args...>) {
        return static_cast<R>(function(std::forward<Args>(args)...));
      } else {
        return static_cast<R>(function());
      }
    }
    bool Equals([[maybe_unused]] const Target& other) const override {
      if constexpr (std::is_pointer_v<F>) {
        const auto* same = dynamic_cast<const Function*>(&other);
        return same && same->function == function;
      }
      return false;
    }
    bool IsFreeFunction() const override { return std::is_pointer_v<F>; }

    F function;
  };

  template <class C, class M>
  struct Method final : Target {
    Method(C* o, M C::* m) : object(o), method(m) {}

    R Call([[maybe_unused]] Args... args) override {
      if constexpr (std::is_invocable_v<M C::*, C*, Args...>) {
        return static_cast<R>((object->*method)(std::forward<Args>(args)...));
      } else {
        return static_cast<R>((object->*method)());
      }
    }
    bool Equals(const Target& other) const override {
      const auto* same = dynamic_cast<const Method*>(&other);
      return same && same->method == method;
    }

    C* object;
    M C::* method;
  };

  template <class T, class C, class M>
  static std::shared_ptr<Target> BindMethod(T* object, M C::* method) {
    static_assert(kAccepts<M C::*, T*>, "The member function does not fit the delegate's signature");
    return std::make_shared<Method<C, M>>(const_cast<std::remove_const_t<T>*>(object), method);
  }

  static R Nothing() {
    if constexpr (std::is_void_v<R> || std::is_default_constructible_v<R>) {
      return R();
    } else {
      throw std::bad_function_call();
    }
  }

  std::shared_ptr<Target> _target;
  Lifetime _receiver;
};

using Action = Delegate<void()>;
