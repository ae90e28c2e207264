// All that a player can do to the game: touch it, press keys, put it aside. Each takes its natural time.
#pragma once

#include <string_view>

#include "platform/input/input.h"
#include "platform/scene/component.h"

class Run;

// Points are screen pixels from the bottom left.
class Hands {
 public:
  explicit Hands(Run& run) : _run(run) {}

  void Tap(Vec2 point);
  // False, and nothing done, when no finger can reach it.
  bool TryTap(Node object);
  // The first visible object of that path (see Sight::Find) that a finger can reach and that answers.
  bool TryTap(std::string_view path);
  // Waits for that to be possible; a Stall when it never is.
  void Tap(std::string_view path);

  void Hold(Vec2 point, float seconds);
  void Drag(Vec2 from, Vec2 to);
  // Two fingers about the middle of the screen, from so many pixels apart to so many.
  void Pinch(float from, float to);
  void Press(Key key);
  void Type(std::string_view text);

  void Suspend();
  void Resume();

 private:
  Vec2 Touchable(Vec2 point) const;

  Run& _run;
};
