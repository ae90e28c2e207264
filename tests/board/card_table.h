// A battle on level ground, led by the real turn loop and played by touch.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "battle/enemy/objective_enemy.h"
#include "board/cards/drag_drop_card.h"
#include "board/game_board.h"
#include "player/player.h"
#include "support/frames.h"

constexpr int Diamond(int value) { return value; }
constexpr int Club(int value) { return 13 + value; }
constexpr int Heart(int value) { return 26 + value; }
constexpr int Spade(int value) { return 39 + value; }

class CardTable : public testing::Test, public Tracked {
 protected:
  using Cards = std::vector<int>;
  using Enemy = Ref<Vantu::ObjectiveEnemy>;
  using PlayingCard = Ref<Vantu::DragDropCard>;

  // Every creature of the team strikes for this much.
  static constexpr int kAttack = 10;
  // A run of three diamonds, three nines, and two cards that fit nothing.
  static inline const Cards kHand{Diamond(4), Diamond(5), Diamond(6), Club(9),
                                  Heart(9),   Spade(9),   Heart(13),  Spade(2)};

  void TearDown() override;

  // The enemies have these healths, and never get round to attacking.
  void Begin(std::vector<int> healths = {500}, int battleIndex = 3);
  // The next cards out of the pack.
  void Rig(const Cards& cards);
  void AwaitChoiceRow();
  void AwaitTurn(int turn);
  // Picks until the hand is full, and waits until it may be played.
  void FillHand();
  // Eight cards: the first five are dealt, and the others picked from the row.
  void DealHand(const Cards& cards = kHand);

  PlayingCard CardOf(int index) const;
  Cards Hand() const;
  Cards Row() const;

  static void Tap(Node object);
  // On the corner that shows in a fan.
  void TapCards(const Cards& cards);
  static void TapEnemy(Enemy enemy);

  Ref<Vantu::GameBoard> board;
  std::vector<Enemy> enemies;
  std::vector<std::string> popups;
};
