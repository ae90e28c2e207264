// Tween: a change that plays itself out over a time. tweens.h makes the usual ones.
//
//   _fade.Kill();
//   _fade = Tweens::Fade(_panel, 0, 0.2f).With(Ease::InCubic).Then({this, &Dialog::Hide});
#pragma once

#include <functional>
#include <memory>

#include "platform/base/delegate.h"
#include "platform/routines/routine.h"
#include "platform/tween/ease.h"

class Curve;
struct TweenState;

// A handle: dropping it leaves the tween playing, and every operation on a finished tween does nothing.
// A tween first moves in the next tween phase, even with a duration of 0, and dies with its target.
// A routine can co_await one.
class Tween final : public Wait {
 public:
  // Given the eased progress, from 0 to 1.
  using Apply = std::function<void(float)>;
  // Called when the tween first moves, so that it starts from where things are by then.
  using Begin = std::function<Apply()>;

  Tween() = default;
  static Tween Start(Lifetime target, float seconds, Begin begin);
  // Empty, to be filled in the same frame with Append and Join.
  static Tween Sequence(Lifetime target);

  // Setting up, straight after making it.
  Tween With(Ease ease) const;
  Tween With(const Curve& curve) const;
  Tween Delayed(float seconds) const;
  Tween InRealTime() const;
  // On completion; not when killed.
  Tween Then(Action action) const;
  // For ever, each time from the start, or there and back.
  Tween Looping() const;
  Tween BackAndForth() const;
  // Paused until Restart, and kept when it completes so that it can be restarted again.
  Tween Reusable() const;

  // For a sequence, which takes over the tween that it is given.
  Tween Append(Tween next) const;
  // Beside the step that was appended last.
  Tween Join(Tween beside) const;
  Tween AppendPause(float seconds) const;
  Tween AppendCall(Action action) const;

  bool IsRunning() const;
  void Pause() const;
  void Restart() const;
  // Stops where it is.
  void Kill() const;
  // Jumps to its end, and calls back.
  void Complete() const;

  static void KillAll(Lifetime target);

  bool IsOverAtOnce() override { return IsOver(); }
  bool IsOver() override { return !IsRunning(); }

 private:
  template <class Edit>
  Tween Change(Edit edit) const;

  std::weak_ptr<TweenState> _state;
};
