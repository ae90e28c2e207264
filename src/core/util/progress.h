// How much of a hand-written animation is done, stepped once a frame: the share runs between 0 and 1 over
// so many game seconds, and then stays where it arrived.
#pragma once

#include "platform/math/scalars.h"
#include "platform/time/time.h"

namespace Progress {

// The share one frame on.
inline float Advanced(float share, float seconds) { return Math::Clamp01(share + Time::Delta() / seconds); }
// The share one frame on, for what runs back down to 0.
inline float Receded(float share, float seconds) { return Math::Clamp01(share - Time::Delta() / seconds); }

}  // namespace Progress
