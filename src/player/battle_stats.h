// The counters of one battle.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

struct BattleStats {
  int attempts = 0;
  int specials = 0;
  int continues = 0;
  int redeals = 0;
  int turns = 0;

  // The five counters in order, each in four bytes, lowest first.
  std::vector<std::uint8_t> ToBytes() const;
  // Throws std::out_of_range for too few bytes, and ignores any that are over.
  static bool TryParse(std::span<const std::uint8_t> bytes, BattleStats& stats);

  bool operator==(const BattleStats&) const = default;
};
BOOST_DESCRIBE_STRUCT(BattleStats, (), (attempts, specials, continues, redeals, turns))

struct BattleStatsLog {
  int version = 1;
  std::vector<BattleStats> battles;

  // Null when there is none.
  const BattleStats* Last() const { return battles.empty() ? nullptr : &battles.back(); }
  void Add(const BattleStats& stats) { battles.push_back(stats); }
};

struct BattleStatsLogV1 {
  int version = 0;
  std::vector<std::string> battles;
};

struct BattleWaveDefinition {
  std::vector<std::string> enemies;
};
