// How kind the deal is after a redeal or a discard, as the balance file gives it: the same for every battle,
// but for the ranges of battles that name their own.
#pragma once

#include <vector>

namespace Vantu::Luck {

struct Rule {
  struct Override {
    int maxTurns = 0;
    int minBattle = 0;
    int maxBattle = 0;
    int worst = 0;
    int best = 0;
  };

  int maxTurns = 0;
  int worst = 0;
  int best = 0;
  std::vector<Override> overrides;

  // The first whose range holds the battle, both ends included.
  const Override* FindOverrideForBattle(int battleIndex) const;
};

}  // namespace Vantu::Luck
