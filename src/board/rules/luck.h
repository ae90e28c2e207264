// The deal is not fair, and the player never knows. The pack is ranked by how well each card would fit the
// hand, and luck decides how near the top of that ranking the next card is taken from.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "board/rules/luck_rule.h"

namespace Vantu::Luck {

// 2 for each card of the hand that it pairs with or lies next to, and 1 for each that is two steps away.
int FitWithHand(int card, std::span<const int> hand);
// Best first. Cards that fit equally well keep their order.
std::vector<int> RankByFit(std::span<const int> cards, std::span<const int> hand);

struct Range {
  float low;
  float high;
};
// Where a battle's starting luck is drawn from. Given `attemptsForBest`, it begins mean and grows kinder.
Range StartingRange(int attempts, std::optional<float> attemptsForBest);

// How far down the ranking a roll between 0 and 1 lands, as a share of it. Luck bends it towards the top.
float Bend(float roll, float luck);
int PlaceInRanking(float roll, float luck, int packSize);
// The luck after one more deal without a meld. The factor is the player's by health.
float Raised(float luck, int dealsWithoutMeld, float healthFactor);

// How many of the best cards a redeal chooses among: more with each redeal. At least 1.
int RedealCandidates(const Rule& rule, int battleIndex, int redealsUsed);
// The same for the first card after a discard: fewer with each turn that has gone by without a meld.
int DiscardCandidates(const Rule& rule, int battleIndex, int turnsWithoutMeld);

}  // namespace Vantu::Luck
