#include "platform/skeleton/clip_clock.h"

#include <algorithm>
#include <cmath>

float ClipClock::TimeInClip() const {
  const double duration = _clip->duration;
  return static_cast<float>(_loops ? std::fmod(_elapsed, duration) : std::min(_elapsed, duration));
}

float ClipClock::NextEnd() const {
  return _clip->duration * static_cast<float>(_loops ? _passesEnded + 1 : 1);
}

void ClipClock::JumpTo(float seconds) {
  _elapsed = std::max(0.0f, seconds);
  if (!_clip) return;
  _passesEnded = static_cast<int>(_elapsed / _clip->duration);
  const auto next = std::ranges::lower_bound(_clip->events, TimeInClip(), {}, &SkeletonEvent::time);
  _nextEvent = next - _clip->events.begin();
}

std::optional<ClipClock::Cue> ClipClock::TakeCue() {
  // A clip that hands over exactly at its end must not lose its last cues to rounding.
  constexpr double kRounding = 1e-4;
  if (!_clip || (!_loops && _passesEnded > 0)) return {};
  const double timeInPass = _elapsed - static_cast<double>(_clip->duration) * _passesEnded;

  if (_nextEvent < _clip->events.size()) {
    // Nor may a loop that hands over there raise the opening events of a pass it never plays.
    const bool passBegun = _passesEnded == 0 || timeInPass > kRounding;
    if (!passBegun || _clip->events[_nextEvent].time > timeInPass + kRounding) return {};
    return Cue{&_clip->events[_nextEvent++]};
  }
  if (_clip->duration > timeInPass + kRounding) return {};
  ++_passesEnded;
  _nextEvent = 0;
  return Cue{};
}
