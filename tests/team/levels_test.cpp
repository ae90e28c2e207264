#include "team/rules/levels.h"

#include <gtest/gtest.h>

namespace Vantu::Levels {
namespace {

TEST(Levels, GrowByATenthALevelInSinglePrecisionRoundedUpOnce) {
  struct Case {
    int base, level, value;
  };
  // Doubles, or a power, would make 122 of 100 at level 3; rounding each step would make 15 of 10 at level 4.
  for (const Case& c : {Case{100, 1, 100}, Case{100, 3, 121}, Case{100, 10, 236}, Case{25, 2, 28},
                        Case{10, 4, 14}, Case{0, 7, 0}, Case{7, 0, 7}}) {
    EXPECT_EQ(ValueAt(c.base, c.level), c.value) << c.base << " at level " << c.level;
  }
  EXPECT_EQ(Scaled(0.5f, 25), 13);
  EXPECT_EQ(Scaled(1, 121), 121);
}

TEST(Levels, AStepUpSpendsTheExperienceAndStopsAtTheTop) {
  struct Case {
    Progress before;
    int needed;
    bool can;
    Progress after;
  };
  const Case cases[]{
      {{.level = 1, .maxLevel = 10, .xp = 2}, 2, true, {.level = 2, .maxLevel = 10, .xp = 0}},
      {{.level = 1, .maxLevel = 10, .xp = 1}, 2, false, {.level = 2, .maxLevel = 10, .xp = -1}},
      {{.level = 9, .maxLevel = 10, .xp = 9}, 4, true, {.level = 10, .maxLevel = 10, .xp = 5}},
      // At the top a table that has run out asks for nothing, and still there is no step up.
      {{.level = 10, .maxLevel = 10, .xp = 50}, 0, false, {.level = 10, .maxLevel = 10, .xp = 50}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CanLevelUp(c.before, c.needed), c.can) << "level " << c.before.level << ", xp " << c.before.xp;
    const Progress after = LevelledUp(c.before, c.needed);
    EXPECT_EQ(after.level, c.after.level);
    EXPECT_EQ(after.maxLevel, c.after.maxLevel);
    EXPECT_EQ(after.xp, c.after.xp);
  }
}

}  // namespace
}  // namespace Vantu::Levels
