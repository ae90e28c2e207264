// Countdowns on the wall clock, as plain sums of a zero time and a given now (whole seconds, on the clock the
// timer was set by): what is left, how it is shown and priced, and how the lives refill along one.
#pragma once

#include <cstdint>
#include <string>

namespace Vantu::Countdowns {

// Never negative: one that has run out has 0 left.
std::int64_t SecondsLeft(std::int64_t zeroTime, std::int64_t now);

// A countdown with the longest it may still run, so that putting the clock back cannot lengthen it.
struct Countdown {
  std::int64_t zeroTime = 0;
  std::int64_t length = 0;
};
// No later than its length from now; one that has run out stays so, however far the clock is then put back.
Countdown HeldToLength(const Countdown& countdown, std::int64_t now);

// Whole hours, and the minutes and seconds left over, as the timers show them.
struct Duration {
  std::int64_t hours = 0;
  std::int64_t minutes = 0;
  std::int64_t seconds = 0;
};
// Hours are not folded into days, and a negative count keeps the minutes and seconds from 0 to 59.
Duration Split(std::int64_t seconds);
// The translation term for a duration in its largest unit: "TIME_HOURS", "TIME_MINUTES" or "TIME_SECONDS",
// with "_LONG" for the long form.
std::string TermFor(const Duration& duration, bool longhand);

// In gold: 100 for every ten minutes begun.
std::int64_t InstantFinishCost(std::int64_t seconds);

// The lives refill one at a time along a single countdown to full. A life part refilled is not yet a life.
int LivesLeft(std::int64_t secondsUntilFull, int secondsPerLife, int maxLives);
// 0 when full.
std::int64_t SecondsToNextLife(std::int64_t secondsUntilFull, int secondsPerLife);

}  // namespace Vantu::Countdowns
