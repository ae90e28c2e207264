// The engine's own side of input: stepping it, and keeping from the game what was meant for a sheet
// or the console that lies over it.
#pragma once

#include <optional>
#include <span>

#include "platform/input/input.h"

namespace InputDispatch {

struct WheelTurn {
  Vec2 position;
  float notches = 0;
};

// Takes in what was fed since the last frame.
void BeginFrame(float realSeconds);
// Shows the game the fingers that nothing withheld, and raises their taps and swipes.
void Publish();

// Between the two: every real finger, and the wheel.
std::span<const Finger> Touches();
std::optional<WheelTurn> Wheel();
void WithholdFinger(int id);
void WithholdWheel();
// Whether the key went down; from now on it did not.
bool TakeKey(Key key);

}  // namespace InputDispatch
