// A battle on level ground, with the real board and the real enemies but no walk and no turn loop: the test
// takes the turns.
#pragma once

#include <gmock/gmock.h>

#include "battle/encounter/objective_controller.h"
#include "battle/encounter/objective_group.h"
#include "battle/enemy/objective_enemy.h"
#include "board/game_board.h"
#include "player/player.h"
#include "support/frames.h"

class Skirmish : public testing::Test {
 protected:
  using Enemy = Ref<Vantu::ObjectiveEnemy>;
  using Group = Ref<Vantu::ObjectiveGroup>;

  void SetUp() override;
  void TearDown() override;

  // Loads the scene afresh.
  void EnterClearing();
  // Lined up where a marker would put them.
  static Group Muster(std::string_view creatures);
  // Until their names have gone by and they stand ready.
  Group Meet(std::string_view creatures);
  Enemy MeetOne(std::string_view creature) { return Meet(creature)->getCurrentEnemies().at(0); }

  // Takes its turn, and waits as the board would.
  void TakeTurn(Enemy enemy);
  // Has it make that attack, whatever it had in mind.
  void Suffer(Enemy enemy, std::string attack, std::string animation = "attack");
  static std::string OnMeter(Enemy enemy, std::string_view label);

  Ref<Vantu::GameBoard> board;
  Ref<Vantu::ObjectiveController> controller;
};
