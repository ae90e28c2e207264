// The clocks of the frame loop. They move only when a frame is stepped, so a run can be replayed.
#pragma once

#include <cstdint>

namespace Time {

// Game seconds (real seconds times the scale) since the start, and the length of this frame in them.
float Now();
float Delta();
// Delta averaged over the last few frames.
float SmoothDelta();
// Now at full precision, for deadlines that must hold after hours of play.
double PreciseNow();

// Real seconds since the start, time spent suspended included, and this frame's capped share of them.
double Real();
float RealDelta();

// Game seconds between two fixed steps.
inline constexpr float kFixedStep = 0.02f;

std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

// For the frame loop. However long a frame really took, the game moves on by a tenth of a second at most.
void BeginFrame(double realSeconds);
// Real time that went by with no frame running, as while suspended.
void PassRealTime(double seconds);

}  // namespace Time
