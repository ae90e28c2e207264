// How much of a hand-written animation is done, stepped once a frame: the share runs from 0 to 1 over so
// many game seconds, and then stays at 1.
#pragma once

#include "platform/math/scalars.h"
#include "platform/time/time.h"

namespace Progress {

// The share one frame on.
inline float Advanced(float share, float seconds) { return Math::Clamp01(share + Time::Delta() / seconds); }

}  // namespace Progress
