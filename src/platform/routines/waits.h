// What a routine can wait for.
#pragma once

#include <utility>

#include "platform/routines/routine.h"
#include "platform/time/time.h"

class Frames : public Wait {
 public:
  explicit Frames(int count) : _left(count) {}
  virtual ~Frames() = default;
  bool IsOverAtOnce() override { return _left <= 0; }
  bool IsOver() override { return --_left <= 0; }

 private:
  int _left;
};

struct NextFrame final : Frames {
  NextFrame() : Frames(1) {}
};

// Until this frame has been drawn.
struct EndOfFrame final : Wait {
  bool IsOver() override { return true; }
  bool EndsWithTheFrame() const override { return true; }
};

// On the game clock. Even zero seconds last until the next frame.
class Seconds final : public Wait {
 public:
  explicit Seconds(float seconds) : _deadline(Time::PreciseNow() + seconds) {}
  bool IsOver() override { return Time::PreciseNow() >= _deadline; }

 private:
  double _deadline;
};

class RealSeconds final : public Wait {
 public:
  explicit RealSeconds(float seconds) : _deadline(Time::Real() + seconds) {}
  bool IsOver() override { return Time::Real() >= _deadline; }

 private:
  double _deadline;
};

// Costs no frame when the condition already holds.
template <class Condition>
class Until final : public Wait {
 public:
  explicit Until(Condition condition) : _condition(std::move(condition)) {}
  bool IsOverAtOnce() override { return IsOver(); }
  bool IsOver() override { return static_cast<bool>(_condition()); }

 private:
  Condition _condition;
};

template <class Condition>
auto While(Condition condition) {
  return Until([condition = std::move(condition)]() mutable { return !condition(); });
}

// Calls step(t) now and on each frame, as t runs from 0 to exactly 1 over that many game seconds.
template <class Step>
class Over final : public Wait {
 public:
  Over(float seconds, Step step) : _seconds(seconds), _step(std::move(step)) {}
  bool IsOverAtOnce() override { return IsOver(); }
  bool IsOver() override {
    const auto elapsed = static_cast<float>(Time::PreciseNow() - _start);
    const bool over = elapsed >= _seconds;
    _step(over ? 1.f : elapsed / _seconds);
    return over;
  }

 private:
  double _start = Time::PreciseNow();
  float _seconds;
  Step _step;
};
