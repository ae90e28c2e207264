/*
 * Scores each card against the hand, sorts the pack by that score, and turns a roll and a luck
 * value into a place in the sorted pack. The other half works out the numbers that feed this: the
 * starting luck, its rise after a dry deal, and how many top cards a redeal or discard may choose
 * from. Nothing is stored here, so the caller carries the luck and the counts from one deal to the
 * next.
 */
#include "board/rules/luck.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "board/rules/card_index.h"
#include "core/util/interpolate.h"
#include "platform/math/scalars.h"

namespace Vantu::Luck {
namespace {

constexpr Range kMeanStart{0.2f, 0.4f};
constexpr Range kKindStart{0.35f, 0.55f};

int FitWithCard(int card, int held) {
  if (IsJoker(card) || IsJoker(held)) return 0;
  if (SuitOf(card) != SuitOf(held)) return ValueOf(card) == ValueOf(held) ? 2 : 0;

  // The ace is measured both low and high and the shorter way counts. Ace and king are 12 apart
  // low but 1 high, which scores 2; ace and queen are 11 and 2 apart, which scores 1. The same
  // card again is 0 steps away and scores nothing.
  const int steps =
      std::min(std::abs(ValueOf(card) - ValueOf(held)), std::abs(ValueAcesHigh(card) - ValueAcesHigh(held)));
  return steps == 1 ? 2 : steps == 2 ? 1 : 0;
}

// An override replaces all three settings together; none is mixed with the rule's own.
Rule::Override InForce(const Rule& rule, int battleIndex) {
  if (const auto* special = rule.FindOverrideForBattle(battleIndex)) return *special;
  return {.maxTurns = rule.maxTurns, .worst = rule.worst, .best = rule.best};
}

// Settings may come from a server, or be left out: whatever they say, there is a card to deal.
int CandidatesBetween(int first, int last, int turns, int maxTurns) {
  // With a maxTurns of 0 there is nothing to divide by, so the count stays at `first`.
  const float progress = maxTurns == 0 ? 0 : static_cast<float>(turns) / static_cast<float>(maxTurns);
  const float candidates = Math::Lerp(static_cast<float>(first), static_cast<float>(last), progress);
  return std::max(Math::FloorToInt(candidates), 1);
}

}  // namespace

int FitWithHand(int card, std::span<const int> hand) {
  int fit = 0;
  for (const int held : hand) fit += FitWithCard(card, held);
  return fit;
}

std::vector<int> RankByFit(std::span<const int> cards, std::span<const int> hand) {
  std::vector<int> ranking(cards.begin(), cards.end());
  std::ranges::stable_sort(ranking, std::greater{}, [hand](int card) { return FitWithHand(card, hand); });
  return ranking;
}

Range StartingRange(int attempts, std::optional<float> attemptsForBest) {
  // With attemptsForBest at 5, attempt 4 reaches the kind range, and attempt 2 is halfway, which
  // the easing turns into a quarter of the way. The divisor is held at 1 or more, so a best of 1
  // cannot divide by zero. Without a value the range is the kind one from the start.
  const float progress =
      attemptsForBest ? Math::Clamp01(static_cast<float>(attempts) / std::max(*attemptsForBest - 1, 1.f)) : 1;
  const float kindness = Interpolate::easeInQuad(0, 1, progress);
  return {Math::Lerp(kMeanStart.low, kKindStart.low, kindness),
          Math::Lerp(kMeanStart.high, kKindStart.high, kindness)};
}

// A roll of 0.5 becomes about 0.71 at luck 0 and 0.29 at luck 1: in a pack of 52, place 36 or
// place 15.
float Bend(float roll, float luck) {
  return Math::Lerp(Interpolate::easeOutSine(0, 1, roll), Interpolate::easeInSine(0, 1, roll), luck);
}

int PlaceInRanking(float roll, float luck, int packSize) {
  // A roll of 1 can come out as packSize, one past the last place, hence the clamp. The pack must
  // hold at least one card.
  return Math::Clamp(Math::FloorToInt(Bend(roll, luck) * static_cast<float>(packSize)), 0, packSize - 1);
}

float Raised(float luck, int dealsWithoutMeld, float healthFactor) {
  constexpr float kFirstRise = 0.08f, kGreatestRise = 0.17f, kDealsToGreatest = 4;
  const float drought = Math::Clamp01(static_cast<float>(dealsWithoutMeld) / kDealsToGreatest);
  return Math::Clamp01(luck + Interpolate::easeOutCubic(kFirstRise, kGreatestRise, drought) * healthFactor);
}

// Redeals are counted from 1, so the first one gets exactly `best`. The ends are swapped against
// DiscardCandidates, because here the choice widens.
int RedealCandidates(const Rule& rule, int battleIndex, int redealsUsed) {
  const auto settings = InForce(rule, battleIndex);
  return CandidatesBetween(settings.best, settings.worst, redealsUsed - 1, settings.maxTurns);
}

int DiscardCandidates(const Rule& rule, int battleIndex, int turnsWithoutMeld) {
  const auto settings = InForce(rule, battleIndex);
  return CandidatesBetween(settings.worst, settings.best, turnsWithoutMeld, settings.maxTurns);
}

auto Rule::FindOverrideForBattle(int battleIndex) const -> const Override* {
  const auto found = std::ranges::find_if(overrides, [battleIndex](const Override& range) {
    return range.minBattle <= battleIndex && battleIndex <= range.maxBattle;
  });
  // Points into `overrides`, so it holds only until that vector changes; InForce copies the entry
  // at once.
  return found == overrides.end() ? nullptr : &*found;
}

}  // namespace Vantu::Luck
