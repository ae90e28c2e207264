// Finding runs and sets among playing cards. A run is three or more cards of one suit in a row, with the ace
// at either end; a set is three or four of one value. A joker in play stands in for any missing card.
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace Vantu {

// Bit n stands for the card of index n.
using MeldMask = std::int64_t;

constexpr MeldMask CardBit(int index) { return MeldMask{1} << (index & 63); }
constexpr bool MeldHolds(MeldMask meld, int index) { return (meld & CardBit(index)) != 0; }
constexpr int MeldLength(MeldMask meld) { return std::popcount(static_cast<std::uint64_t>(meld)); }

// Every meld, once, in a fixed order: runs with low aces, runs with high aces, sets. Jokers among `cards`
// count only when they are also in `jokersInPlay`; with any in play, a pair that a joker would complete is
// listed too, beside its completion.
std::vector<MeldMask> FindMelds(std::span<const int> cards, std::span<const int> jokersInPlay = {});

// The first of the longest; 0 when there is none.
MeldMask LongestMeld(std::span<const MeldMask> melds);

}  // namespace Vantu
