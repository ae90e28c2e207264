// What a sensible player does on the map, one touch at a time.
#pragma once

class Hands;
class Run;

class Villager {
 public:
  Villager(Run& run, Hands& hands) : _run(run), _hands(hands) {}

  // False when there is nothing to do just now.
  bool Act(bool mayStartBattle);
  // The map is showing, with nothing over it and no task that the player can afford.
  bool IsAtLeisure() const;

 private:
  bool ReadTheTaskBook(bool mayStartBattle);
  bool WaitForALife();

  Run& _run;
  Hands& _hands;
};
