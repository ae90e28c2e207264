// What the player has done in this run, for the events that report it.
#pragma once

struct SessionStats {
  struct MapStats {
    int pagesSpent = 0;
    int giftsClaimed = 0;
    int tasksCompleted = 0;
    int shardsEarned = 0;
    int specialsEarned = 0;
    int teaBreaks = 0;
    int goldEarned = 0;
    int goldSpent = 0;
  };

  MapStats map;
};
