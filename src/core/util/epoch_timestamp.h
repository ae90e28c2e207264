// Whole seconds since 1970, on whichever clock it was made from: the game's timers use the local one.
#pragma once

#include <chrono>
#include <cstdint>
#include <stdexcept>

#include "platform/time/wall_clock.h"

class EpochTimestamp {
 public:
  static constexpr LocalTime epochStart{};

  constexpr EpochTimestamp() = default;
  constexpr EpochTimestamp(int64_t epochTimeSeconds) : _epochTimeSeconds(epochTimeSeconds) {}
  // Truncates toward zero.
  template <class Clock, class Duration>
  constexpr EpochTimestamp(std::chrono::time_point<Clock, Duration> timestamp)
      : _epochTimeSeconds(
            std::chrono::duration_cast<std::chrono::seconds>(timestamp.time_since_epoch()).count()) {}

  constexpr int64_t Seconds() const { return _epochTimeSeconds; }
  constexpr operator int64_t() const { return _epochTimeSeconds; }

  // Throws std::out_of_range outside the years 1 to 9999.
  LocalTime AsDateTime() const {
    constexpr int64_t kEarliest = -62'135'596'800;
    constexpr int64_t kLatest = 253'402'300'799;
    if (Seconds() < kEarliest || Seconds() > kLatest) throw std::out_of_range("The timestamp is no date.");
    return epochStart + std::chrono::seconds(Seconds());
  }

  // Both wrap around rather than overflow.
  constexpr EpochTimestamp AddSeconds(int64_t seconds) const {
    return static_cast<int64_t>(static_cast<uint64_t>(Seconds()) + static_cast<uint64_t>(seconds));
  }
  constexpr EpochTimestamp AddMinutes(int64_t minutes) const {
    return AddSeconds(static_cast<int64_t>(static_cast<uint64_t>(minutes) * 60));
  }

  // Both ends are excluded.
  constexpr bool IsInRange(EpochTimestamp min, EpochTimestamp max) const {
    return min.Seconds() < Seconds() && Seconds() < max.Seconds();
  }

 private:
  int64_t _epochTimeSeconds = 0;
};
