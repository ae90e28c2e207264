// The frame: what happens in it and in which order, and the application's pause, focus and quit.
#pragma once

#include <optional>

#include "platform/base/event.h"

namespace Frame {

// The game steps this often, whatever the display does.
inline constexpr double kSeconds = 1.0 / 60;

// Where the engine's systems join in. The whole order is:
//   Input, posted calls, Services, scene loads, starts, fixed steps, updates, delayed calls, routines,
//   Tweens, Animation, starts again, late updates, Layout, Draw, end-of-frame routines, End, destruction.
// Starts run a second time so that nothing made during a frame is drawn before it has started.
enum class Phase { Input, Services, Tweens, Animation, Layout, Draw, End };

// An exception from a listener is logged, and the frame goes on.
Event<>& On(Phase phase);

// Runs the action early in the next frame, as an answer from outside would arrive. Main thread only.
void Post(Action action);

void Step(double realSeconds = kSeconds);

// Components hear of each change. While paused, whoever owns the loop should not step it.
void SetPaused(bool paused);
bool IsPaused();
void SetFocused(bool focused);
bool IsFocused();

// Asks whoever owns the loop to leave it after this frame.
void RequestQuit(int exitCode = 0);
std::optional<int> RequestedExitCode();
// Tells every component that the application is quitting, then destroys everything.
void ShutDown();

}  // namespace Frame
