// How the player fared: a line of output for each attempt at a battle, and the totals.
#pragma once

#include <string>
#include <vector>

#include "platform/base/tracked.h"
#include "platform/data/json.h"

class Scorecard : public Tracked {
 public:
  Scorecard();

  void Report(Json& report) const;

 private:
  void EndAttempt(int battleIndex, bool won);

  // As loaded, or -1 when the game never started.
  int _battleIndexAtStart = -1;
  float _attemptBegan = 0;
  // The player's turns in this attempt at the battle.
  int _turns = 0;
  int _won = 0;
  int _lost = 0;
  // Each toast the game put up, in order.
  std::vector<std::string> _notices;
};
