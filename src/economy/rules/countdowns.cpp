#include "economy/rules/countdowns.h"

#include <algorithm>
#include <cmath>

#include "platform/math/scalars.h"

namespace Vantu::Countdowns {
namespace {

std::int64_t WholeSixties(std::int64_t count) {
  return static_cast<std::int64_t>(std::floor(static_cast<float>(count) / 60));
}

}  // namespace

std::int64_t SecondsLeft(std::int64_t zeroTime, std::int64_t now) {
  return std::max<std::int64_t>(zeroTime - now, 0);
}

Countdown HeldToLength(const Countdown& countdown, std::int64_t now) {
  const std::int64_t length = countdown.zeroTime <= now ? 0 : countdown.length;
  return {.zeroTime = std::min(countdown.zeroTime, now + length), .length = length};
}

Duration Split(std::int64_t seconds) {
  const std::int64_t minutes = WholeSixties(seconds);
  const std::int64_t hours = WholeSixties(minutes);
  return {.hours = hours, .minutes = minutes - 60 * hours, .seconds = seconds - 60 * minutes};
}

std::string TermFor(const Duration& duration, bool longhand) {
  std::string term = duration.hours >= 1     ? "TIME_HOURS"
                     : duration.minutes >= 1 ? "TIME_MINUTES"
                                             : "TIME_SECONDS";
  if (longhand) term += "_LONG";
  return term;
}

int InstantFinishCost(std::int64_t seconds) {
  constexpr float kStepSeconds = 600;
  constexpr double kGoldPerStep = 100;
  return Math::TruncateToInt(std::ceil(static_cast<float>(seconds) / kStepSeconds) * kGoldPerStep);
}

int LivesLeft(std::int64_t secondsUntilFull, int secondsPerLife, int maxLives) {
  const int missing =
      Math::CeilToInt(static_cast<float>(secondsUntilFull) / static_cast<float>(secondsPerLife));
  return std::max(maxLives - missing, 0);
}

std::int64_t SecondsToNextLife(std::int64_t secondsUntilFull, int secondsPerLife) {
  if (secondsUntilFull <= 0) return 0;
  return (secondsUntilFull - 1) % secondsPerLife + 1;
}

}  // namespace Vantu::Countdowns
