// How a creature grows: its numbers at a level, and what a step up takes and leaves. The same for the team's
// cards and for the enemies, whose levels the battle sets.
#pragma once

namespace Vantu::Levels {

// Every number a creature has grows by a tenth with each level above the first, rounded up at the end.
int ValueAt(int startValue, int level);
// A level's value scaled by a factor such as weakness, rounded up.
int Scaled(float multiplier, int value);

// Where a creature stands on its way up.
struct Progress {
  int level = 1;
  int maxLevel = 10;
  int xp = 0;
};

// It needs the experience that its level asks for, and room above it.
bool CanLevelUp(const Progress& progress, int xpNeeded);
// One level higher, never past the top, with the experience spent. Whether it could is the caller's to ask.
Progress LevelledUp(const Progress& progress, int xpNeeded);

}  // namespace Vantu::Levels
