// A playing card as one small number: 1 to 13 are the diamonds from ace to king, then come the clubs, the
// hearts and the spades. 53 and 54 are the jokers, and 0 is no card.
#pragma once

#include <string>

namespace Vantu {

inline constexpr int kRanksInSuit = 13;
inline constexpr int kCardsInPack = 52;
inline constexpr int kFirstJoker = 53;
inline constexpr int kSecondJoker = 54;
inline constexpr int kJokerSuit = 4;
inline constexpr int kAce = 1, kQueen = 12, kKing = 13, kHighAce = 14;

constexpr bool IsJoker(int index) { return index > kCardsInPack; }
constexpr int SuitOf(int index) { return IsJoker(index) ? kJokerSuit : (index - 1) / kRanksInSuit; }
// The ace is 1, and a joker 0.
constexpr int ValueOf(int index) { return IsJoker(index) ? 0 : (index - 1) % kRanksInSuit + 1; }
constexpr int ValueAcesHigh(int index) { return ValueOf(index) == kAce ? kHighAce : ValueOf(index); }

// An index with its suit and rank spelt out. It treats the jokers as the first two cards of a fifth suit.
struct CardIndex {
  explicit CardIndex(int index);

  operator int() const { return index; }
  bool operator==(const CardIndex&) const = default;
  // "52:King of Spades"
  std::string ToString() const;

  int index;
  int suit;
  int rank;
};

}  // namespace Vantu
