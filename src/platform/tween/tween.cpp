/*
 * Runs tweens once a frame from one shared list that owns their states; the handles given to
 * callers only observe them. Each state advances its own clock and then shows itself at that time.
 * A sequence is a tween whose steps are other tweens: it takes over their ownership and their
 * timing. Killing only sets a mark, and the list drops the state at the start of a later pass.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/math/curve.h"
#include "platform/math/scalars.h"
#include "platform/scene/frame.h"
#include "platform/time/time.h"

struct TweenState {
  enum class Repeat { Once, Loop, BackAndForth };

  struct Step {
    float start;
    std::shared_ptr<TweenState> tween;
  };

  bool IsAlive() const { return !killed && target.IsAlive(); }
  float End() const { return delay + seconds; }

  void Rewind() {
    elapsed = 0;
    completed = false;
    for (const Step& step : steps) step.tween->Rewind();
  }

  // Shows the tween as it is that long after its start, and calls back on reaching the end.
  void Show(float time) {
    // A sequence also passes times before a step's start, which come out negative and end here.
    if (completed || !IsAlive() || time < delay) return;
    const bool over = time >= End();
    const float own = over ? seconds : time - delay;

    if (begin) {
      // Runs at the first showing after the delay, not at creation. The result is kept through
      // Rewind, so a replay uses the same one.
      if (!apply) apply = begin();
      // The division is reached only while the tween is not over, which rules out a length of
      // zero.
      const float t = over ? 1 : own / seconds;
      apply(curve ? curve->Evaluate(t * curve->EndTime()) : Eased(ease, t));
    }
    // A callback in a step may kill the sequence, so that is checked before each step.
    for (std::size_t i = 0; i < steps.size() && !killed; ++i) {
      TweenState& step = *steps[i].tween;
      // At the end each step is shown at its own end, so a step that a long frame jumped over
      // still finishes and calls back.
      step.Show(over ? step.End() : own - steps[i].start);
    }

    if (!over || killed || repeat != Repeat::Once) return;
    // Set before the callback, so that a reusable tween can be restarted from inside it without
    // being marked as completed afterwards.
    completed = true;
    killed = !reusable;
    onComplete();
  }

  void Advance() {
    if (paused || completed) return;
    elapsed += realTime ? Time::RealDelta() : Time::Delta();
    if (repeat == Repeat::Once || elapsed < End()) return Show(elapsed);

    if (repeat == Repeat::BackAndForth) return Show(delay + Math::PingPong(elapsed - delay, seconds));
    const float intoNextLap = Math::Repeat(elapsed - delay, seconds);
    // Finishes the lap before the next one starts. With a delay of 0.5 and a length of 2, an
    // elapsed 2.7 shows the end at 2.5, rewinds and goes on at 0.7; the delay is not waited for
    // again.
    Show(End());
    Rewind();
    elapsed = delay + intoNextLap;
    Show(elapsed);
  }

  Lifetime target;
  float seconds = 0;
  float delay = 0;
  Tween::Begin begin;
  Tween::Apply apply;
  Ease ease = kDefaultEase;
  std::optional<Curve> curve;
  Action onComplete;
  Repeat repeat = Repeat::Once;
  std::vector<Step> steps;

  float elapsed = 0;
  bool realTime = false;
  bool reusable = false;
  bool paused = false;
  bool completed = false;
  bool killed = false;
  bool inSequence = false;
};

namespace {

using States = std::vector<std::shared_ptr<TweenState>>;

void AdvanceAll();

// The first use hooks AdvanceAll into the frame, once.
States& Playing() {
  [[clang::no_destroy]] static States playing = [] {
    Frame::On(Frame::Phase::Tweens) += &AdvanceAll;
    return States{};
  }();
  return playing;
}

void AdvanceAll() {
  std::erase_if(Playing(), [](const auto& state) { return !state->IsAlive() || state->inSequence; });
  // A tween that a callback starts waits for the next frame.
  for (std::size_t i = 0, count = Playing().size(); i < count; ++i) {
    // Refers to the state itself, not to its place in the list, which may move when a callback
    // starts a tween.
    TweenState& state = *Playing()[i];
    // A tween whose step fails is stopped; the others go on.
    if (!Log::Guard([&] { state.Advance(); })) state.killed = true;
  }
}

void AddStep(TweenState& sequence, float start, const std::shared_ptr<TweenState>& step) {
  if (!step) return;
  step->inSequence = true;
  // Otherwise the step would be killed when it finishes, and a looping sequence could not play it
  // again.
  step->reusable = true;
  sequence.steps.push_back({start, step});
  // The length is taken now, so a step's delay must be set before it is added. A step at 0 with a
  // delay of 0.5 and a length of 1 stretches a sequence of 1 second to 1.5.
  sequence.seconds = std::max(sequence.seconds, start + step->End());
}

}  // namespace

Tween Tween::Start(Lifetime target, float seconds, Begin begin) {
  const auto& state = Playing().emplace_back(std::make_shared<TweenState>());
  state->target = target;
  state->seconds = std::max(seconds, 0.f);
  state->begin = std::move(begin);

  Tween tween;
  tween._state = state;
  return tween;
}

Tween Tween::Sequence(Lifetime target) { return Start(target, 0, nullptr); }

// Does nothing once the state is gone, so old handles may still be used. Returning the handle lets
// calls be chained.
template <class Edit>
Tween Tween::Change(Edit edit) const {
  if (const auto state = _state.lock()) edit(*state);
  return *this;
}

Tween Tween::With(Ease ease) const {
  return Change([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::With(const Curve& curve) const {
  return Change([&](TweenState& state) {
    if (!curve.IsEmpty()) state.curve = curve;
  });
}

Tween Tween::Delayed(float seconds) const {
  return Change([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::InRealTime() const {
  return Change([](TweenState& state) { state.realTime = true; });
}

Tween Tween::Then(Action action) const {
  return Change([&](TweenState& state) { state.onComplete = std::move(action); });
}

Tween Tween::Looping() const {
  return Change([](TweenState& state) { state.repeat = TweenState::Repeat::Loop; });
}

Tween Tween::BackAndForth() const {
  return Change([](TweenState& state) { state.repeat = TweenState::Repeat::BackAndForth; });
}

Tween Tween::Reusable() const {
  // Waits for Restart, and outlives its completion.
  return Change([](TweenState& state) { state.reusable = state.paused = true; });
}

Tween Tween::Append(Tween next) const {
  return Change([&](TweenState& state) { AddStep(state, state.seconds, next._state.lock()); });
}

Tween Tween::Join(Tween beside) const {
  return Change([&](TweenState& state) {
    // Starts together with the step added last, whereas Append starts after the longest one so
    // far.
    AddStep(state, state.steps.empty() ? 0 : state.steps.back().start, beside._state.lock());
  });
}

Tween Tween::AppendPause(float seconds) const {
  return Change([&](TweenState& state) { Append(Start(state.target, seconds, nullptr)); });
}

Tween Tween::AppendCall(Action action) const {
  // An empty sequence is over as soon as it is shown, so its completion makes the call at that
  // point.
  return Change([&](TweenState& state) { Append(Sequence(state.target).Then(std::move(action))); });
}

bool Tween::IsRunning() const {
  const auto state = _state.lock();
  return state && state->IsAlive() && !state->paused && !state->completed;
}

void Tween::Pause() const {
  Change([](TweenState& state) { state.paused = true; });
}

// Does not revive a killed tween, and one that is not reusable is killed when it completes. The
// delay runs again.
void Tween::Restart() const {
  Change([](TweenState& state) {
    state.paused = false;
    state.Rewind();
  });
}

void Tween::Kill() const {
  Change([](TweenState& state) { state.killed = true; });
}

void Tween::Complete() const {
  Change([](TweenState& state) {
    // A repeating tween never gets as far as its completion in Show, so the repeat is switched off
    // first.
    state.repeat = TweenState::Repeat::Once;
    state.Show(state.End());
  });
}

void Tween::KillAll(Lifetime target) {
  for (const auto& state : Playing()) {
    // Steps are left to their sequence, which is killed only if its own target matches.
    if (state->target == target && !state->inSequence) state->killed = true;
  }
}
