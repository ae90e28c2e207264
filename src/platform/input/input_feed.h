// Where touches and keys come from: the window, a test, or a program that plays the game.
// Everything is queued and shows in the next frame; a finger's lift waits for the frame after its
// press. Positions are screen pixels from the bottom left.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/input/input.h"

namespace InputFeed {

// `contact` is any number that tells apart the fingers now on the screen.
void Press(Vec2 position, std::int64_t contact = 0);
void Move(Vec2 position, std::int64_t contact = 0);
void Lift(Vec2 position, std::int64_t contact = 0);
// Press and lift: takes two frames.
void Tap(Vec2 position);
// Ends every touch without a tap or a click, as when the window loses the focus.
void CancelTouches();

// Positive notches, away from the player, spread the pinch and scroll a list towards its top.
void Wheel(Vec2 position, float notches);

// Once per press; only the keys that edit text should be fed again while they are held.
void PressKey(Key key);
void Type(std::string_view utf8);
// Whether something waits for text, so that a device should show its keyboard.
bool WantsText();

}  // namespace InputFeed
