// Plays the cards of a battle, one touch at a time.
#pragma once

#include <vector>

#include "board/game_board.h"

class Hands;

class CardPlayer {
 public:
  explicit CardPlayer(Hands& hands) : _hands(hands) {}

  // False when there is nothing to do just now.
  bool Act(Vantu::GameBoard& board);

 private:
  using Cards = Vantu::GameBoard::PlayingCards;
  using Card = Vantu::GameBoard::PlayingCard;

  bool FollowTheLesson(Vantu::GameBoard& board);
  bool PickFromTheRow(Vantu::GameBoard& board);
  // Hurt, or facing a boss, with a creature charged.
  static bool WantsASpecial(Vantu::GameBoard& board);
  bool UseASpecial(Vantu::GameBoard& board);
  bool PlayTheHand(Vantu::GameBoard& board);
  // True when it had to touch a card to bring the selection nearer to these.
  bool Select(Vantu::GameBoard& board, Vantu::MeldMask wanted);
  bool Attack();
  bool Touch(Card card);

  Hands& _hands;
};
