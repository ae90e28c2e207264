// What stands on a segment of the wheel.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/util/fraction.h"
#include "game/config/reward_categories.h"

enum class CreatureCodes;

namespace PrizeWheel::Prizes {

class IPrize {
 public:
  virtual ~IPrize() = default;

  virtual RewardCategories Category() const = 0;
  std::string ToString() const {
    return fmt::format("{} w:[{}] ({})", Category(), Weight, Probability.AsPercentage());
  }

  // 0 locks it: it is neither drawn nor swept up by the star.
  int Weight = 0;
  DataStructures::Fraction Probability;

 protected:
  explicit IPrize(int weight) : Weight(weight) {}
};

class Prize : public IPrize {
 public:
  RewardCategories Category() const override { return category; }

 protected:
  Prize(RewardCategories category, int weight) : IPrize(weight), category(category) {}

 private:
  RewardCategories category;
};

// Gold, energy or redeals.
struct StandardPrize : Prize {
  StandardPrize(RewardCategories category, int amount, int weight)
      : Prize(category, weight), amount(amount) {}

  int amount;
};

// Charges a creature's special power.
struct PowerPrize : Prize {
  PowerPrize(CreatureCodes creature, int weight)
      : Prize(RewardCategories::Powers, weight), creature(creature) {}

  CreatureCodes creature;
};

// Wins all the others.
struct StarPrize : Prize {
  explicit StarPrize(int weight) : Prize(RewardCategories::Star, weight) {}
};

}  // namespace PrizeWheel::Prizes

namespace PrizeWheel {

// Null for a segment with nothing on it.
using PrizeHandle = std::shared_ptr<Prizes::IPrize>;
// By segment.
using PrizeList = std::vector<PrizeHandle>;

// A ready-made list, for trying out the views.
struct PrizeWheelContents {
  PrizeList _prizes;
};

}  // namespace PrizeWheel
