// Routine: a function that waits between frames.
//
//   Routine Lantern::FadeOutWhenIdle(float seconds) {
//     co_await Until([this] { return !_flame || _flame->IsResting(); });
//     co_await Seconds(0.25f);
//     co_await Over(seconds, [this](float t) { _glow->SetAlpha(1 - t); });
//     Destroy(Object());
//   }
//
// Calling one runs nothing: give it to Component::StartRoutine, or co_await it from another routine,
// which runs it to its end and costs no frame of its own. Take parameters by value, and never write a
// routine as a lambda with captures: the closure is gone by the time the routine resumes.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <source_location>
#include <type_traits>
#include <utility>

class RoutineRun;

// Something a routine can co_await (waits.h). It is asked on each frame after the one that began it.
class Wait {
 public:
  // True to carry straight on, without giving up the frame.
  virtual bool IsOverAtOnce() { return false; }
  virtual bool IsOver() = 0;
  // True to be asked after drawing instead, starting with the frame that began it.
  virtual bool EndsWithTheFrame() const { return false; }

 protected:
  Wait() = default;
  Wait(const Wait&) = default;
  Wait& operator=(const Wait&) = default;
  ~Wait() = default;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  // No routine: starting or awaiting it does nothing.
  Routine() = default;
  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_coroutine, other._coroutine);
    return *this;
  }
  ~Routine() {
    if (_coroutine) _coroutine.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(_coroutine); }

 private:
  friend class RoutineRun;

  explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

  Coroutine _coroutine;
};

// A started routine. co_await it to wait for its end. Dropping the handle leaves the routine running.
class RoutineHandle final : public Wait {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

  bool IsRunning() const;
  // A routine that stops itself goes on to its next wait, and ends there.
  void Stop() const;

  bool IsOverAtOnce() override { return IsOver(); }
  bool IsOver() override { return !IsRunning(); }

 private:
  std::weak_ptr<RoutineRun> _run;
};

// The compiler's side of Routine. Nothing below is for callers.
struct Routine::promise_type {
  struct WaitAwaiter {
    Wait& wait;
    std::source_location where;

    bool await_ready() { return wait.IsOverAtOnce(); }
    void await_suspend(Coroutine waiting);
    void await_resume() {}
  };

  struct NestedAwaiter {
    Routine nested;

    bool await_ready() { return !nested; }
    void await_suspend(Coroutine waiting);
    void await_resume();
  };

  Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  // A temporary wait lives to the end of the co_await expression, so a reference to it is enough.
  template <class W>
    requires std::is_base_of_v<Wait, std::remove_reference_t<W>>
  WaitAwaiter await_transform(W&& wait, std::source_location where = std::source_location::current()) {
    return {wait, where};
  }
  NestedAwaiter await_transform(Routine nested) { return {std::move(nested)}; }

  RoutineRun* run = nullptr;
  Coroutine caller;
  std::exception_ptr failure;
};
