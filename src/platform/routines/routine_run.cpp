/*
 * Keeps a list of started routines and resumes those whose wait is over, in one pass mid-frame and
 * another at the frame's end. Step guards each resume and catches its exceptions, while
 * RunUntilItWaits drives the innermost coroutine until an awaiter stores a wait in the run. Nested
 * routines are entered and left by changing which handle that loop resumes. A finished or stopped
 * run stays listed until ResumeAllAtEndOfFrame erases it.
 */
#include "platform/routines/routine_run.h"

#include "platform/base/log.h"
#include "platform/time/time.h"

namespace {

std::vector<std::shared_ptr<RoutineRun>>& Runs() {
  [[clang::no_destroy]] static std::vector<std::shared_ptr<RoutineRun>> runs;
  return runs;
}

std::string Describe(const std::source_location& where) {
  return fmt::format("{}, line {}", where.function_name(), where.line());
}

}  // namespace

RoutineRun::RoutineRun(Routine routine) : _routine(std::move(routine)), _innermost(_routine._coroutine) {
  _innermost.promise().run = this;
}

void RoutineRun::Begin(const std::shared_ptr<RoutineRun>& run) {
  Runs().push_back(run);
  run->Step();
}

void RoutineRun::ResumeAll() {
  // By index: a step may start more routines.
  for (std::size_t i = 0; i < Runs().size(); ++i) Runs()[i]->ResumeIfDue(false);
}

void RoutineRun::ResumeAllAtEndOfFrame() {
  for (std::size_t i = 0; i < Runs().size(); ++i) Runs()[i]->ResumeIfDue(true);
  std::erase_if(Runs(), [](const auto& run) { return !run->IsRunning(); });
}

std::vector<std::string> RoutineRun::DescribeAll() {
  std::vector<std::string> lines;
  for (const auto& run : Runs()) {
    if (run->IsRunning()) lines.push_back(Describe(run->_waitingAt));
  }
  return lines;
}

void RoutineRun::Stop() {
  _stopped = true;
  // A coroutine cannot be destroyed while it is on the stack; Step sees to it.
  if (!_stepping) _routine = {};
}

void RoutineRun::ResumeIfDue(bool atEndOfFrame) {
  if (!IsRunning() || _wait->EndsWithTheFrame() != atEndOfFrame) return;
  // A wait begun in this frame is first asked in the next one, so NextFrame cannot end at once.
  // The end-of-frame pass skips that test, which lets EndOfFrame finish in the frame where it
  // began.
  if (atEndOfFrame || _waitingSinceFrame != Time::FrameCount()) Step();
}

void RoutineRun::Step() {
  _stepping = true;
  try {
    // No wait yet means the first step. IsOver may run code that calls Stop, so _stopped is read
    // after it.
    if (!_wait || (_wait->IsOver() && !_stopped)) RunUntilItWaits();
  } catch (const std::exception& error) {
    Log::Exception(error, _waitingAt.line() ? "a routine, after " + Describe(_waitingAt) : "a routine");
    _stopped = true;
  }
  _stepping = false;
  if (_stopped) _routine = {};
}

// Entering and leaving nested routines comes back through this loop, so nesting takes no stack.
void RoutineRun::RunUntilItWaits() {
  // The old wait must be forgotten first, or the loop would end without resuming anything.
  _wait = nullptr;
  while (!_wait) {
    _innermost.resume();
    if (!_innermost.done()) continue;

    const auto& finished = _innermost.promise();
    // A nested failure is not thrown here: the caller's await_resume rethrows it, so the caller
    // can catch it. Only the outermost routine's failure goes on to Step.
    if (finished.caller) {
      _innermost = finished.caller;
      continue;
    }
    _stopped = true;
    if (finished.failure) std::rethrow_exception(finished.failure);
    return;
  }
}

void Routine::promise_type::WaitAwaiter::await_suspend(Coroutine waiting) {
  RoutineRun& run = *waiting.promise().run;
  run._wait = &wait;
  run._waitingAt = where;
  run._waitingSinceFrame = Time::FrameCount();
}

void Routine::promise_type::NestedAwaiter::await_suspend(Coroutine waiting) {
  auto& inner = nested._coroutine.promise();
  inner.caller = waiting;
  inner.run = waiting.promise().run;
  inner.run->_innermost = nested._coroutine;
}

void Routine::promise_type::NestedAwaiter::await_resume() {
  if (nested && nested._coroutine.promise().failure) {
    std::rethrow_exception(nested._coroutine.promise().failure);
  }
}

bool RoutineHandle::IsRunning() const {
  const auto run = _run.lock();
  return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto run = _run.lock()) run->Stop();
}
