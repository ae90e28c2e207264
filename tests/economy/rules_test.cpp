/*
 * Checks the arithmetic behind countdowns, lives and prices on plain numbers, with no game booted.
 * Countdowns are an end time and a length, compared with a given moment; prices come from rate
 * tables and a store fee. The tables of cases sit on the boundaries, where a unit, a life or a
 * paid step changes.
 */
#include <gtest/gtest.h>

#include "economy/rules/countdowns.h"
#include "economy/rules/prices.h"

namespace {

using namespace Vantu::Countdowns;

TEST(Countdowns, AreHeldToTheirLengthWhateverTheClockDoes) {
  struct Case {
    const char* what;
    Countdown before;
    std::int64_t now;
    Countdown after;
  };
  // The time left may not exceed the length. With 300 seconds of length and the clock put back to
  // 500, an end at 1000 would leave 500, so it moves to 800. Once run out the length is 0, so a
  // clock put back to 10 pulls the end to 10 and the countdown stays over.
  const Case cases[]{
      {"running", {.zeroTime = 1000, .length = 600}, 500, {.zeroTime = 1000, .length = 600}},
      {"the clock put back", {.zeroTime = 1000, .length = 300}, 500, {.zeroTime = 800, .length = 300}},
      {"just run out", {.zeroTime = 1000, .length = 300}, 1000, {.zeroTime = 1000, .length = 0}},
      {"run out, then put back", {.zeroTime = 1000, .length = 0}, 10, {.zeroTime = 10, .length = 0}},
  };
  for (const Case& c : cases) {
    const Countdown after = HeldToLength(c.before, c.now);
    EXPECT_EQ(after.zeroTime, c.after.zeroTime) << c.what;
    EXPECT_EQ(after.length, c.after.length) << c.what;
    EXPECT_EQ(SecondsLeft(after.zeroTime, c.now), std::max<std::int64_t>(c.after.zeroTime - c.now, 0))
        << c.what;
  }
  // An end long past gives 0, not a negative number.
  EXPECT_EQ(SecondsLeft(0, 1'000'000), 0);
}

TEST(Countdowns, ShowTheirLargestUnitAndPriceEachTenMinutesBegun) {
  struct Case {
    std::int64_t seconds;
    Duration duration;
    const char* term;
    std::int64_t gold;
  };
  // The cost is 100 for each ten minutes begun: 600 seconds cost 100, 601 cost 200, and 90061 make
  // 151 steps, or 15100. Hours are not folded into days, hence 25. A negative time rounds down to
  // -1 hours, 59 minutes and 59 seconds, and costs nothing.
  const Case cases[]{
      {0, {0, 0, 0}, "TIME_SECONDS", 0},
      {59, {0, 0, 59}, "TIME_SECONDS", 100},
      {60, {0, 1, 0}, "TIME_MINUTES", 100},
      {600, {0, 10, 0}, "TIME_MINUTES", 100},
      {601, {0, 10, 1}, "TIME_MINUTES", 200},
      {3599, {0, 59, 59}, "TIME_MINUTES", 600},
      {3600, {1, 0, 0}, "TIME_HOURS", 600},
      {90061, {25, 1, 1}, "TIME_HOURS", 15100},
      {-1, {-1, 59, 59}, "TIME_MINUTES", 0},
      // Past 2^24 seconds a single-precision sum loses whole seconds, and then whole hours.
      {16'777'259, {4660, 20, 59}, "TIME_HOURS", 2'796'300},
      {1'000'000'000'000'000'000, {277'777'777'777'777, 46, 40}, "TIME_HOURS", 166'666'666'666'666'700},
  };
  for (const Case& c : cases) {
    const Duration duration = Split(c.seconds);
    EXPECT_EQ(duration.hours, c.duration.hours) << c.seconds;
    EXPECT_EQ(duration.minutes, c.duration.minutes) << c.seconds;
    EXPECT_EQ(duration.seconds, c.duration.seconds) << c.seconds;
    EXPECT_EQ(TermFor(duration, false), c.term) << c.seconds;
    EXPECT_EQ(TermFor(duration, true), std::string(c.term) + "_LONG") << c.seconds;
    EXPECT_EQ(InstantFinishCost(c.seconds), c.gold) << c.seconds;
  }
}

TEST(Countdowns, RefillTheLivesOneWholeLifeAtATime) {
  constexpr int kPerLife = 600, kMost = 5;
  struct Case {
    std::int64_t untilFull;
    int lives;
    std::int64_t toNext;
  };
  // A life begun counts as missing: 601 seconds need two more lives, so 3 of 5 are there and the
  // next is 1 second away. A time beyond a full refill still gives 0 lives, and 99999 leaves 399
  // after whole steps of 600.
  for (const Case& c : {Case{0, 5, 0}, Case{1, 4, 1}, Case{600, 4, 600}, Case{601, 3, 1}, Case{1200, 3, 600},
                        Case{3000, 0, 600}, Case{99'999, 0, 399}}) {
    EXPECT_EQ(LivesLeft(c.untilFull, kPerLife, kMost), c.lives) << c.untilFull;
    EXPECT_EQ(SecondsToNextLife(c.untilFull, kPerLife), c.toNext) << c.untilFull;
  }
}

TEST(Prices, ATaxTableForgivesABadNumberButNotABadEntry) {
  using Services::Pricing::ParseRates;
  using Services::Pricing::RateTable;
  // An unreadable number becomes 1 and an empty entry is passed over.
  EXPECT_EQ(ParseRates("EUR:abc,,GBP:+12e-1"), (RateTable{{"EUR", 1}, {"GBP", 1.2f}}));
  EXPECT_EQ(ParseRates(" EUR : 1.25 "), (RateTable{{"EUR", 1.25f}}));
  EXPECT_TRUE(ParseRates("").empty());
  // An entry without a colon empties the whole table, the good USD included, and so does a
  // currency given twice.
  EXPECT_TRUE(ParseRates("USD:1,EUR").empty());
  EXPECT_TRUE(ParseRates("USD:1, USD:2").empty());
}

TEST(Prices, TheFirstTableWithARateDecidesWhatIsLeft) {
  using namespace Services::Pricing;
  const RateTable remote{{"EUR", 1.25f}}, local{{"EUR", 2}, {"GBP", 1.2f}};
  EXPECT_EQ(RateOf("EUR", remote, local, kUntaxed), 1.25f);
  EXPECT_EQ(RateOf("GBP", remote, local, kUntaxed), 1.2f);
  EXPECT_EQ(RateOf("USD", remote, local, kUntaxed), kUntaxed);
  // The tax is divided out first and the fee taken from the rest: 10 / 1.25 is 8, and 5.6 remains
  // after a fee of three tenths.
  EXPECT_FLOAT_EQ(NetRevenue(10, 1.25f, kUsualStoreFee), 5.6f);
  EXPECT_FLOAT_EQ(NetRevenue(12, 1.2f, 0), 10);
  EXPECT_FLOAT_EQ(NetRevenue(3, kUntaxed, 1), 0);
}

}  // namespace
