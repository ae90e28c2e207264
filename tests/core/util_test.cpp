/*
 * Checks the small helpers: easing curves, fractions, ranges, timestamps, counters, and functions
 * on text, angles, lists and rectangles. Many cases are tables of inputs with expected results,
 * chosen at the ends of a range or where rounding, overflow or reversed bounds decide the answer.
 * Several expected values differ from what a reader may assume, so they record behaviour that
 * callers can see.
 */
#include <gmock/gmock.h>

#include "core/extensions/geometry.h"
#include "core/extensions/lists.h"
#include "core/extensions/numbers.h"
#include "core/extensions/scene_objects.h"
#include "core/extensions/text.h"
#include "core/util/epoch_timestamp.h"
#include "core/util/four_cc.h"
#include "core/util/fraction.h"
#include "core/util/interpolate.h"
#include "core/util/metrics_counter.h"
#include "support/log_capture.h"

namespace {

using namespace Extensions;
using namespace std::chrono_literals;
using DataStructures::Fraction;
using testing::ElementsAre;

TEST(Interpolate, EveryFamilyMeetsItsEndsAndMirrorsItself) {
  for (const std::string family :
       {"Quad", "Cubic", "Quart", "Quint", "Sine", "Expo", "Circ", "Bounce", "Back", "Elastic"}) {
    SCOPED_TRACE(family);
    // Curves are found by name and the case must match, as the failed lookup of EaseInQuad shows.
    const auto in = Interpolate::Find("easeIn" + family), out = Interpolate::Find("easeOut" + family),
               inOut = Interpolate::Find("easeInOut" + family);
    ASSERT_TRUE(in && out && inOut);
    for (const auto curve : {in, out, inOut}) {
      // The tolerance is needed: easeInExpo starts at 2 to the power of -10 of its range, about
      // 0.00098 too high.
      EXPECT_NEAR(curve(2, 3, 0), 2, 1e-3);
      EXPECT_NEAR(curve(2, 3, 1), 3, 1e-3);
    }
    // Ease-in is ease-out turned by half a turn, so the value at 0.3 is 1 minus the other curve at
    // 0.7.
    EXPECT_NEAR(in(0, 1, 0.3f), 1 - out(0, 1, 0.7f), 1e-5);
    EXPECT_NEAR(inOut(0, 1, 0.3f), 1 - inOut(0, 1, 0.7f), 1e-5);
  }
  EXPECT_FALSE(Interpolate::Find("EaseInQuad"));
}

TEST(Interpolate, KnownValues) {
  // By name, linear stops at its end, so phase 1.5 gives 2. The clerp curve takes the short way
  // round without folding the result: 350 to 10 is 20 degrees forward, and halfway is 360. For
  // easeOutCubic, 8 * (1 - 0.5 * 0.5 * 0.5) = 7.
  const struct {
    const char* curve;
    float start, end, phase, expected;
  } cases[] = {
      {"linear", 0, 2, 1.5f, 2},
      {"clerp", 350, 10, 0.5f, 360},
      {"clerp", 10, 350, 0.5f, 0},
      {"easeOutCubic", 0, 8, 0.5f, 7},
      {"easeInExpo", 0, 1024, 0, 1},
      {"easeOutBack", 0, 1, 0.5f, 1.0877f},
      {"easeOutBounce", 0, 1, 0.5f, 0.7656f},
      {"punch", 1, 5, 0.5f, 5},
      {"punch", 1, 5, 1, 1},
      {"sinBounce", 0, 10, 0.75f, 9},
      {"clockTick", 0, 360, 0.3f, 90},
      {"clockTick", 0, 360, 0.7f, 270},
      {"notificationBounce", 0, 24, 4.0f / 15, 24},
      {"notificationBounce", 0, 24, 1, 0},
  };
  for (const auto& [curve, start, end, phase, expected] : cases) {
    EXPECT_NEAR(Interpolate::Find(curve)(start, end, phase), expected, 1e-3) << curve << " at " << phase;
  }
  // The vector form does not stop at the end: 2 * 1.5 = 3.
  EXPECT_EQ(Interpolate::linear(Vec3(0), Vec3(2), 1.5f), Vec3(3));
  EXPECT_EQ(Interpolate::CatmullRom(Vec3(0), Vec3(1), Vec3(2), Vec3(3), 1, 2), Vec3(1.5f));
}

TEST(Fraction, IsExactUnreducedAndNeverTraps) {
  // Uses the smallest common denominator: 3/12 + 2/12 = 5/12.
  EXPECT_EQ(Fraction(1, 4) + Fraction(1, 6), Fraction(5, 12));
  // The sum is left as 2/2 and not reduced to a whole.
  EXPECT_EQ(Fraction::Half + Fraction::Half, Fraction(2, 2));
  EXPECT_EQ(Fraction::Zero + Fraction::Zero, Fraction::Zero);
  // What is returned is the rest up to one, 1 - 1/4 = 3/4, and not 4/1.
  EXPECT_EQ(Fraction(1, 4).Reciprocal().ToString(), "3/4(75.00%)");
  // The denominator 65536 * 65536 is 2 to the power of 32, which wraps to 0 in 32 bits.
  EXPECT_EQ(Fraction(1, 65536) / 65536, Fraction(1, 0));
  EXPECT_EQ(Fraction(3, 0).AsPercentage(), 0);
}

TEST(SmallValues, RoundAndOrderAsTheirUsersExpect) {
  EXPECT_EQ((IntRange{1, 4}.Sample(0.5f)), 2);
  EXPECT_EQ((IntRange{1, 4}.Sample(1.5f)), 4);
  // Cuts towards zero: -1.5 seconds becomes -1, where rounding down would give -2.
  EXPECT_EQ(EpochTimestamp(LocalTime(-1500ms)).Seconds(), -1);
  // The upper end, 60, is not part of the range.
  EXPECT_FALSE(EpochTimestamp(60).IsInRange(0, EpochTimestamp().AddMinutes(1)));
  EXPECT_THROW(EpochTimestamp(INT64_MAX).AsDateTime(), std::out_of_range);
  // The first letter lands in the lowest byte: a is 0x61.
  EXPECT_EQ(FourCC::Parse("abcd").packed, 0x64636261u);

  MetricsCounter<> uses;
  uses.Decrement("zebra", 2);
  uses.Increment("ant");
  uses.Increment("zebra");
  // Counts may go below zero: -2 + 1 = -1.
  EXPECT_EQ(uses["zebra"], -1);
  // Names come out in the order they were first used, not alphabetically.
  EXPECT_THAT(std::vector(uses.begin(), uses.end()), ElementsAre("zebra", "ant"));
}

TEST(Extensions, Text) {
  EXPECT_EQ(FormatCoins(1234), "<sprite name=coin>1 234");
  EXPECT_EQ(FormatCoins(0, false), "");
  EXPECT_EQ(FormatCoins(123456, false), "123 456");
  // This value has no positive counterpart in 32 bits, so the sign cannot simply be stripped by
  // negating it as an int.
  EXPECT_EQ(FormatCoins(INT32_MIN, false), "-2 147 483 648");
  // A run of white space becomes a single %20.
  EXPECT_EQ(SanitiseUrl("a/b \t c"), "a%2Fb%20c");
  // The leftover e, too short for a full piece, is dropped.
  EXPECT_THAT(Split("abcde", 2), ElementsAre("ab", "cd"));
  EXPECT_THROW(TrimSides("a"), std::out_of_range);
  EXPECT_FALSE(IsUpperCase(""));
}

TEST(Extensions, AnglesFoldBackOverAHalfTurnThenRiseByWholeTurns) {
  // An angle above 180 is replaced by 360 minus itself, then whole turns are added until it is no
  // longer negative. So 190 gives 170, and 400 gives -40, then 320.
  const float cases[][2] = {{0, 0},     {90, 90},   {180, 180}, {190, 170}, {350, 10},
                            {400, 320}, {-30, 330}, {540, 180}, {-400, 320}};
  for (const auto& [angle, folded] : cases) {
    EXPECT_EQ(WrapAngle360(angle), folded) << angle;
    EXPECT_EQ(WrapAngle180(angle), folded) << angle;
  }
  // At this size adding or subtracting 360 leaves a float unchanged, so stepping by turns would
  // never finish.
  const float huge = WrapAngle360(1e30f);
  EXPECT_TRUE(huge >= 0 && huge < 360) << huge;
  EXPECT_EQ(ClampAngle(370, -30, 30), 30);
}

TEST(Extensions, NumbersAndListsAtTheirEdges) {
  // A span this narrow is treated as empty and gives 0 instead of a division by almost nothing.
  EXPECT_EQ(PercentOf(5.0f, 5.0f, 5.0005f), 0);
  EXPECT_EQ(PercentOf(3, 4), 0.75f);
  // With the bounds reversed, the int form answers with the lower bound argument and the 64-bit
  // form with the upper one.
  EXPECT_EQ(Clamp(5, 10, 0), 10);
  EXPECT_EQ(Clamp(int64_t{5}, int64_t{10}, int64_t{0}), 0);
  EXPECT_EQ(Remap(0, 2, 8), 8);
  EXPECT_EQ(Repeat(-1, 4), 3);

  std::vector list{1, 2, 3};
  // Stepping back from the first index gives -1 without wrapping, while NextItem wraps from the
  // last item to the first.
  EXPECT_EQ(IncrementIndex(list, 0, -1), -1);
  EXPECT_EQ(NextItem(list, 2), 1);
  EXPECT_THROW(Fill(list, 0, 2, 2), std::out_of_range);
}

TEST(Extensions, Geometry) {
  // The size of the array sets the number of parts: a width of 8 in two parts gives 4 each.
  std::array<Rect, 2> halves;
  SplitHorizontal({{2, 1}, {10, 3}}, halves);
  EXPECT_THAT(halves, ElementsAre(Rect{{2, 1}, {6, 3}}, Rect{{6, 1}, {10, 3}}));
  EXPECT_EQ(ToDebugString({1.5f, -2, 0}), "x:1.5,y:-2,z:0");
  // With no camera the point's own x and y are returned.
  EXPECT_EQ(WorldToScreenPoint(nullptr, {1, 2, 3}), Vec2(1, 2));
}

TEST(Extensions, SafeInvokeLogsAndCarriesOn) {
  LogCapture log;
  SafeInvoke([] { throw std::runtime_error("broken"); });
  EXPECT_THAT(log.lines, ElementsAre("#Diagnostics# Suppressing exception", "Suppressing exception",
                                     testing::HasSubstr("broken")));
}

}  // namespace
