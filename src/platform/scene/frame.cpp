/*
 * Runs one frame as a fixed sequence of phases, life cycle passes, delayed calls and routines. The
 * state kept between frames is the listeners, posted actions, left-over step time, pause, focus
 * and exit code. Step does not look at the pause flag or the exit code, so the owner of the loop
 * has to.
 */
#include "platform/scene/frame.h"

#include <array>
#include <vector>

#include "platform/routines/routine_run.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/scenes.h"
#include "platform/time/time.h"

namespace Frame {
namespace {

struct State {
  // Indexed by the enum's value, so End must stay the last phase.
  std::array<Event<>, static_cast<std::size_t>(Phase::End) + 1> phases;
  std::vector<Action> posted;
  float unsteppedSeconds = 0;
  bool paused = false;
  bool focused = true;
  std::optional<int> exitCode;
};

State& TheState() {
  [[clang::no_destroy]] static State state;
  return state;
}

void Run(Phase phase) { On(phase).RaiseGuarded(); }

void RunFixedSteps() {
  float& unstepped = TheState().unsteppedSeconds;
  // The remainder carries over: if the fixed step were 0.02, a delta of 0.05 would run two steps
  // and leave about 0.01.
  for (unstepped += Time::Delta(); unstepped >= Time::kFixedStep; unstepped -= Time::kFixedStep) {
    LifeCycle::RunFixedSteps();
  }
}

}  // namespace

Event<>& On(Phase phase) { return TheState().phases[static_cast<std::size_t>(phase)]; }

void Post(Action action) { TheState().posted.push_back(std::move(action)); }

void Step(double realSeconds) {
  Time::BeginFrame(realSeconds);
  // Taken out before anything runs, so whatever an input listener or a posted action posts waits
  // for the next frame.
  const auto posted = std::exchange(TheState().posted, {});

  Run(Phase::Input);
  for (const auto& action : posted) Log::Guard(action);
  Run(Phase::Services);
  Scenes::AdvanceOperations();

  LifeCycle::RunStarts();
  RunFixedSteps();
  LifeCycle::RunUpdates();
  DelayedCall::FireDue();
  RoutineRun::ResumeAll();
  Run(Phase::Tweens);
  Run(Phase::Animation);
  LifeCycle::RunStarts();
  LifeCycle::RunLateUpdates();

  Run(Phase::Layout);
  Run(Phase::Draw);

  RoutineRun::ResumeAllAtEndOfFrame();
  Run(Phase::End);
  LifeCycle::DestroyCondemned();
}

void SetPaused(bool paused) {
  if (std::exchange(TheState().paused, paused) != paused) LifeCycle::TellPaused(paused);
}

bool IsPaused() { return TheState().paused; }

void SetFocused(bool focused) {
  if (std::exchange(TheState().focused, focused) != focused) LifeCycle::TellFocused(focused);
}

bool IsFocused() { return TheState().focused; }

void RequestQuit(int exitCode) { TheState().exitCode = exitCode; }
std::optional<int> RequestedExitCode() { return TheState().exitCode; }

void ShutDown() {
  LifeCycle::TellQuitting();
  Scenes::DestroyAll();
  TheState().posted.clear();
}

}  // namespace Frame
