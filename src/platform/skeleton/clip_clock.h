// How far one playing of a clip has come, and which of its events are due.
#pragma once

#include <optional>

#include "platform/skeleton/skeleton_data.h"

class ClipClock {
 public:
  // An event of the clip or, with none, the end of a pass.
  struct Cue {
    const SkeletonEvent* event = nullptr;
  };

  // Counts time with no clip.
  ClipClock() = default;
  ClipClock(const SkeletonClip& clip, bool loops) : _clip(&clip), _loops(loops) {}

  const SkeletonClip* Clip() const { return _clip; }
  float Elapsed() const { return static_cast<float>(_elapsed); }
  // These two need a clip.
  float TimeInClip() const;
  float NextEnd() const;

  void Advance(float seconds) { _elapsed += seconds; }
  // Drops the cues before that time.
  void JumpTo(float seconds);
  // Each cue that time has reached comes once, in order, however long the step was.
  std::optional<Cue> TakeCue();

 private:
  const SkeletonClip* _clip = nullptr;
  bool _loops = false;
  double _elapsed = 0;
  int _passesEnded = 0;
  std::size_t _nextEvent = 0;
};
