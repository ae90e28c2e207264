/*
 * Turns a battle's counters into a record of 20 bytes and back. Both directions walk the same two
 * tables, so they agree on the order.
 */
#include "player/battle_stats.h"

#include <array>
#include <stdexcept>

namespace {

// This order is the record's layout, so changing it changes what stored bytes mean.
constexpr std::array kCounters{&BattleStats::attempts, &BattleStats::specials, &BattleStats::continues,
                               &BattleStats::redeals, &BattleStats::turns};
constexpr std::array kByteShifts{0, 8, 16, 24};

}  // namespace

std::vector<std::uint8_t> BattleStats::ToBytes() const {
  std::vector<std::uint8_t> bytes;
  for (const auto counter : kCounters) {
    // A count of 300 becomes 44, 1, 0, 0.
    for (const int shift : kByteShifts) bytes.push_back(static_cast<std::uint8_t>(this->*counter >> shift));
  }
  return bytes;
}

bool BattleStats::TryParse(std::span<const std::uint8_t> bytes, BattleStats& stats) {
  // Checked before anything is written, so a throw leaves `stats` as it was.
  if (bytes.size() < kCounters.size() * kByteShifts.size())
    throw std::out_of_range("The record is cut short.");

  auto byte = bytes.begin();
  for (const auto counter : kCounters) {
    std::uint32_t bits = 0;
    for (const int shift : kByteShifts) bits |= std::uint32_t{*byte++} << shift;
    stats.*counter = static_cast<int>(bits);
  }
  return true;
}
