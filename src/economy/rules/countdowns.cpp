/*
 * Plain arithmetic on counts of seconds: nothing here reads a clock or keeps state, so the caller
 * passes in the time. Split rounds down and InstantFinishCost rounds up, both in whole numbers,
 * while LivesLeft divides in single precision.
 */
#include "economy/rules/countdowns.h"

#include <algorithm>
#include <cmath>

#include "platform/math/scalars.h"

namespace Vantu::Countdowns {
namespace {

// Whole numbers, where the timers were once divided in single precision: the two agree to the second below
// 2^24 seconds (194 days), and past that only whole numbers still give a time that reads.
std::int64_t FloorDivide(std::int64_t count, std::int64_t by) {
  const std::int64_t quotient = count / by;
  // Integer division drops the fraction towards zero, so a negative count with a remainder needs
  // one less: -61 by 60 gives -1, then -2. The divisor must be positive.
  return count % by != 0 && count < 0 ? quotient - 1 : quotient;
}

std::int64_t CeilDivide(std::int64_t count, std::int64_t by) {
  const std::int64_t quotient = count / by;
  return count % by != 0 && count > 0 ? quotient + 1 : quotient;
}

std::int64_t WholeSixties(std::int64_t count) { return FloorDivide(count, 60); }

}  // namespace

std::int64_t SecondsLeft(std::int64_t zeroTime, std::int64_t now) {
  return std::max<std::int64_t>(zeroTime - now, 0);
}

Countdown HeldToLength(const Countdown& countdown, std::int64_t now) {
  // With zero time 1000, length 300 and the clock put back to 500, the new zero time is 800. Once
  // run out the length becomes 0, and a caller that keeps the result cannot get time back.
  const std::int64_t length = countdown.zeroTime <= now ? 0 : countdown.length;
  return {.zeroTime = std::min(countdown.zeroTime, now + length), .length = length};
}

Duration Split(std::int64_t seconds) {
  const std::int64_t minutes = WholeSixties(seconds);
  const std::int64_t hours = WholeSixties(minutes);
  // -1 second splits into -1 hours, 59 minutes and 59 seconds.
  return {.hours = hours, .minutes = minutes - 60 * hours, .seconds = seconds - 60 * minutes};
}

std::string TermFor(const Duration& duration, bool longhand) {
  std::string term = duration.hours >= 1     ? "TIME_HOURS"
                     : duration.minutes >= 1 ? "TIME_MINUTES"
                                             : "TIME_SECONDS";
  if (longhand) term += "_LONG";
  return term;
}

std::int64_t InstantFinishCost(std::int64_t seconds) {
  constexpr std::int64_t kStepSeconds = 600;
  constexpr std::int64_t kGoldPerStep = 100;
  // 600 seconds cost 100, 601 cost 200, and 0 costs nothing.
  return CeilDivide(seconds, kStepSeconds) * kGoldPerStep;
}

int LivesLeft(std::int64_t secondsUntilFull, int secondsPerLife, int maxLives) {
  // At 1800 seconds a life and 5 lives, 1801 seconds until full round up to 2 missing, which
  // leaves 3.
  const int missing =
      Math::CeilToInt(static_cast<float>(secondsUntilFull) / static_cast<float>(secondsPerLife));
  return std::max(maxLives - missing, 0);
}

std::int64_t SecondsToNextLife(std::int64_t secondsUntilFull, int secondsPerLife) {
  if (secondsUntilFull <= 0) return 0;
  // Taking one off before the remainder and adding it after makes an exact multiple a full wait
  // instead of 0: at 1800 a life, 3600 gives 1800 and 3601 gives 1.
  return (secondsUntilFull - 1) % secondsPerLife + 1;
}

}  // namespace Vantu::Countdowns
