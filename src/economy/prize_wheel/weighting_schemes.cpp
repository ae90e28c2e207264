/*
 * Turns a list of prizes into one chance per segment, with zero for an empty one. The default
 * scheme reads the Probability that each prize carries; the asset scheme writes those first, into
 * the shared prizes, and then hands over to it. The per-category scheme leaves the prizes alone:
 * it rebuilds its table for the categories present and splits each category's chance by weight.
 */
#include "economy/prize_wheel/weighting_schemes.h"

#include <algorithm>
#include <utility>

namespace PrizeWheel {

DefaultWeightingScheme DefaultWeightingScheme::instance;

std::vector<Fraction> DefaultWeightingScheme::CalcProbabilities(const PrizeList& prizes) {
  std::vector<Fraction> chances;
  for (const PrizeHandle& prize : prizes) chances.push_back(prize ? prize->Probability : Fraction::Zero);
  return chances;
}

std::vector<Fraction> DefaultPrizeWeightingSchemeAsset::CalcProbabilities(const PrizeList& prizes) {
  const Fraction noStar = _starPrizeChances.Reciprocal();
  bool starSeen = false;
  for (const PrizeHandle& prize : prizes) {
    if (!prize) continue;
    if (prize->Category() == RewardCategories::Star) {
      // Only the first star is given a chance here; a later one keeps the Probability it had.
      if (!std::exchange(starSeen, true)) prize->Probability = _starPrizeChances * prize->Weight;
    } else {
      const bool gold = prize->Category() == RewardCategories::Coins;
      prize->Probability =
          (gold ? _goldPrizeChances : _goldPrizeChances.Reciprocal()) * noStar * prize->Weight;
    }
  }
  return DefaultWeightingScheme::instance.CalcProbabilities(prizes);
}

PerCategoryWeightingScheme::PerCategoryWeightingScheme(std::vector<Chances> probabilities)
    : _probabilities(std::move(probabilities)) {
  // CalcProbabilities finds absent categories by the keys of this table, so it has to be filled
  // before the first call.
  CacheProbabilities({});
}

std::vector<Fraction> PerCategoryWeightingScheme::CalcProbabilities(const PrizeList& prizes) {
  std::map<RewardCategories, int> totalWeights;
  for (const PrizeHandle& prize : prizes) {
    if (prize) totalWeights[prize->Category()] += prize->Weight;
  }

  std::set<RewardCategories> absent;
  for (const auto& [category, chance] : _flatProbabilities) {
    if (!totalWeights.contains(category)) absent.insert(category);
  }
  CacheProbabilities(absent);

  std::vector<Fraction> chances;
  for (const PrizeHandle& prize : prizes) {
    const bool covered = prize && _flatProbabilities.contains(prize->Category());
    // With a category at 1/2 and two prizes of weights 1 and 3, they get 1/8 and 3/8.
    chances.push_back(covered ? _flatProbabilities[prize->Category()] *
                                    Fraction(prize->Weight, totalWeights[prize->Category()])
                              : Fraction::Zero);
  }
  return chances;
}

void PerCategoryWeightingScheme::CacheProbabilities(const std::set<RewardCategories>& ignore) {
  _flatProbabilities.clear();
  for (const Chances& entry : _probabilities) {
    const auto siblings = std::ranges::count_if(_probabilities, [&](const Chances& other) {
      return other.dependsOn == entry.dependsOn && !ignore.contains(other.categories);
    });
    // siblings counts the entry itself, so it is at least 1 wherever it divides. Three entries of
    // 1/2 that depend on nothing get 1/6 each; with one absent, the other two get 1/4. The absent
    // one keeps its key, with Empty, so that the next call still knows its category.
    const Fraction chance = ignore.contains(entry.categories)
                                ? Fraction::Empty
                                : entry.probability / static_cast<int>(siblings) * LeftByAncestors(entry);
    for (const RewardCategories category : RewardCategoryUtils::Enumerate(entry.categories)) {
      _flatProbabilities[category] = chance;
    }
  }
}

// Nothing is left for an entry whose line is broken, or goes round in a circle.
Fraction PerCategoryWeightingScheme::LeftByAncestors(const Chances& entry) const {
  Fraction left = Fraction::Full;
  RewardCategories wanted = entry.dependsOn;
  for (std::size_t depth = 0; wanted != RewardCategories::None; ++depth) {
    const auto parent = std::ranges::find_if(_probabilities, [&](const Chances& other) {
      return RewardCategoryUtils::Contains(other.categories, wanted);
    });
    // A line without a circle passes each entry once at most, so as many steps as there are
    // entries mean a circle: two that depend on each other stop at depth 2.
    if (parent == _probabilities.end() || depth == _probabilities.size()) return Fraction::Zero;
    left = left * parent->probability.Reciprocal();
    wanted = parent->dependsOn;
  }
  return left;
}

}  // namespace PrizeWheel
