// The log of generated battles as it is saved: gzip of the following, little-endian.
//
//   int32 count, then for each battle:
//     int32 index, byte boss, three bytes (1 where that wave is a pair), and an int32 code for each enemy
#pragma once

#include "battle/generator/battle_definition.h"
#include "platform/data/bytes.h"

namespace BattleLogFormat {

inline constexpr int kVersion = 1;

// Throws for a battle with too few waves, or with a creature that the game does not have.
Bytes Pack(const Orvia::BattleGenerator::BattleLog& log);
// Adds each battle as soon as it has been read, with today's statistics, and throws at the first that cannot
// be.
void Unpack(ByteView packed, Orvia::BattleGenerator::BattleLog& log);

}  // namespace BattleLogFormat
