// What the player does this frame: fingers, gestures and keys. The mouse is a finger.
// Positions are screen pixels from the bottom left. input_feed.h is the side that devices write to.
#pragma once

#include <span>
#include <vector>

#include "platform/base/event.h"
#include "platform/math/vectors.h"

// A value that describes one frame. To follow a finger, keep its id and ask Input::FindFinger.
struct Finger {
  // In units of a screen 960 tall, so that a gesture feels the same on any display.
  Vec2 ScaledDelta() const;
  Vec2 ScaledTravel() const;

  int id = 0;  // New for every touch.
  Vec2 position;
  Vec2 startPosition;
  Vec2 delta;              // Since the previous frame.
  std::vector<Vec2> path;  // Where it has been, oldest first.
  float age = 0;           // Real seconds since it went down.
  bool down = false;       // Went down this frame.
  bool up = false;         // Was lifted this frame, its last. Never in the same frame as `down`.
  bool tap = false;        // Lifted soon, near where it went down.
  bool swipe = false;      // Lifted soon, far from where it went down.
  bool cancelled = false;  // Ended by the game or the system instead of by the player.
  // Went down on a widget that takes touches: a button, a window or its scrim. It is the interface's, from
  // its landing to its lift, and what reads fingers as touches on the world leaves it alone.
  bool onInterface = false;
};

// Back is Escape on a keyboard. The rest edit text, and Console opens the debug console.
enum class Key { Back, Menu, Home, Enter, Backspace, Tab, Up, Down, Console };

namespace Input {

// Oldest first. The mouse wheel shows as two fingers that pinch, and are never `down` or `up`.
std::span<const Finger> Fingers();
const Finger* FindFinger(int id);
// The first finger that went down this frame, if any.
const Finger* FirstFingerDown();
bool IsTouching();
// The finger goes up, cancelled, in the next frame; nothing more is heard of that touch.
void EndFinger(int id);

// Raised at the start of the frame, after the widgets have seen the finger and before any update.
Event<const Finger&>& Tapped();
Event<const Finger&>& Swiped();

// True for one frame, however long the key is held.
bool WentDown(Key key);

}  // namespace Input
