// Plays the whole game as a sensible person would: follows the lessons, retries, mends the village, opens
// what it is given, waits for lives, and never buys from the store.
#pragma once

#include <string>

#include "playtest/hands.h"
#include "playtest/player/card_player.h"
#include "playtest/player/villager.h"

class SensiblePlayer {
 public:
  explicit SensiblePlayer(Run& run) : _run(run), _hands(run), _cardPlayer(_hands), _villager(run, _hands) {}

  // Until the map is showing, at that battle index, with no task that it can afford. Throws a Stall when
  // nothing it does gets it any further.
  void PlayUntilBattle(int battleIndex);
  void PlayFor(float seconds);
  // For a caller that chooses its own pictures.
  void TakeNoPictures() { _takesPictures = false; }

 private:
  void TakeATurn(bool mayStartBattles);
  bool AnswerPrompt();
  void Nudge();
  void NoteProgress();

  Run& _run;
  Hands _hands;
  CardPlayer _cardPlayer;
  Villager _villager;

  bool _takesPictures = true;
  std::string _situation;
  std::string _screen;
  float _lastProgress = 0;
  float _lastTouch = 0;
  float _screenSince = 0;
};
