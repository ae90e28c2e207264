// How a sensible player judges cards. It sees only what is on the table, and never the pack.
#pragma once

#include <span>

namespace CardSense {

// Higher for a card that brings the hand nearer to a long meld.
int WorthOf(int card, std::span<const int> hand);

// The length of the longest meld; 0 with none.
int LongestMeldIn(std::span<const int> cards);

}  // namespace CardSense
