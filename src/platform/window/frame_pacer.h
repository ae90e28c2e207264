// Turns the passing of real time into whole steps of the game, 60 a second on any display.
#pragma once

class FramePacer {
 public:
  // A machine too slow to catch up within this many steps plays in slow motion instead.
  static constexpr int kMostSteps = 4;

  struct Due {
    int steps = 0;
    double droppedSeconds = 0;  // Real time that no step will stand for.
  };

  Due Advance(double elapsedSeconds);
  double SecondsToNextStep() const;

 private:
  double _owed = 0;
};
