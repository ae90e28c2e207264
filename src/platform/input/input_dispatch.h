// The engine's own side of input: routing it to widgets, and keeping from the game what was meant for a sheet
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

// Raised at the start of each frame, when the input is in and the game has not yet been shown it.
Event<>& Routing();

// For its listeners: every real finger, withheld or not, and the wheel.
std::span<const Finger> Touches();
std::optional<WheelTurn> Wheel();
void WithholdFinger(int id);
// It landed on a widget that takes touches; see Finger::onInterface.
void GiveToInterface(int id);
void WithholdWheel();
// Whether the key went down; from now on it did not.
bool TakeKey(Key key);

}  // namespace InputDispatch
