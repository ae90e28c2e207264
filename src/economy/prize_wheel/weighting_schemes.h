// How likely each prize of a wheel is. The chances are relative, and need not add up to 1.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "economy/prize_wheel/prizes.h"

namespace PrizeWheel {

using DataStructures::Fraction;

class IPrizeWeightingScheme {
 public:
  virtual ~IPrizeWeightingScheme() = default;

  // One for each segment; an empty segment has no chance.
  virtual std::vector<Fraction> CalcProbabilities(const PrizeList& prizes) = 0;
};

// Passes on what is stored in each prize.
class DefaultWeightingScheme : public IPrizeWeightingScheme {
 public:
  static DefaultWeightingScheme instance;

  std::vector<Fraction> CalcProbabilities(const PrizeList& prizes) override;
};

// The star takes its share, and gold and the rest divide what is left. It stores each chance in its prize.
class DefaultPrizeWeightingSchemeAsset : public IPrizeWeightingScheme {
 public:
  std::vector<Fraction> CalcProbabilities(const PrizeList& prizes) override;

  Fraction _starPrizeChances = Fraction::Hundredth;
  Fraction _goldPrizeChances = Fraction::Half;
};

// A tree of categories, in which each level gets only what the levels above it leave. Within a category the
// prizes share by weight. One that no entry covers has no chance.
class PerCategoryWeightingScheme : public IPrizeWeightingScheme {
 public:
  struct Chances {
    RewardCategories categories = RewardCategories::None;
    RewardCategories dependsOn = RewardCategories::None;
    Fraction probability;
  };

  explicit PerCategoryWeightingScheme(std::vector<Chances> probabilities);

  std::vector<Fraction> CalcProbabilities(const PrizeList& prizes) override;

 private:
  void CacheProbabilities(const std::set<RewardCategories>& ignore);
  Fraction LeftByAncestors(const Chances& entry) const;

  std::vector<Chances> _probabilities;
  std::map<RewardCategories, Fraction> _flatProbabilities;
};

}  // namespace PrizeWheel
