// Uses the game as no player should, between spells of sensible play that take it deep into the game.
#pragma once

#include "platform/random/random_source.h"
#include "playtest/hands.h"
#include "playtest/player/sensible_player.h"

class Monkey {
 public:
  Monkey(Run& run, std::uint32_t seed) : _run(run), _hands(run), _player(run), _whim(seed) {}

  // Afterwards sensible play must still be able to win a battle.
  void Play(float minutes);

 private:
  void Misbehave();
  void TapAnyButton();
  void Interrupt();
  Vec2 Anywhere();

  Run& _run;
  Hands _hands;
  SensiblePlayer _player;
  MersenneTwister _whim;
};
