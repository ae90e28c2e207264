/*
 * Turns a log of battles into compressed bytes and back. Pack writes everything into one buffer
 * and then compresses it, while Unpack decompresses first and lets a single Reader walk through
 * the result. Enemies are stored as creature codes alone, so their statistics are made anew on
 * reading. Nothing in the bytes marks the fields, so WriteBattle and ReadBattle must keep the same
 * order.
 */
#include "battle/sequence/battle_log_format.h"

#include <array>

#include "battle/sequence/quest_system.h"
#include "core/extensions/text.h"
#include "game/creatures/creature_definition.h"
#include "game/run.h"
#include "platform/data/gzip.h"

namespace BattleLogFormat {
namespace {

using namespace Orvia::BattleGenerator;

// Room for a hundred thousand battles and more.
constexpr std::size_t kMostUnpackedBytes = 4 << 20;

// Lowest byte first: 258 is written as 2, 1, 0, 0.
void WriteInt(Bytes& bytes, int value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void WriteBattle(Bytes& bytes, const BattleDefinition& battle) {
  WriteInt(bytes, battle.battleIndex);
  bytes.push_back(battle.isBossBattle);
  for (std::size_t wave = 0; wave < BattleDefinition::kWaveCount; ++wave) {
    // The flag tells only two sizes apart, so a wave must hold one or two enemies to be read back
    // as it was.
    bytes.push_back(battle.Waves.at(wave).Enemies().size() == 2);
  }

  for (const BattleWave& wave : battle.Waves) {
    for (const EnemyDefinition& enemy : wave.Enemies()) {
      const auto* creature = Vantu::Game::FindCreatureDefinition(Extensions::Trim(enemy.name));
      if (!creature) throw std::runtime_error(fmt::format("There is no creature '{}'", enemy.name));
      WriteInt(bytes, static_cast<int>(creature->code));
    }
  }
}

// A cursor over bytes that it does not own, so they must outlive it. It throws at the end of the
// data instead of reading past it.
class Reader {
 public:
  explicit Reader(ByteView bytes) : _rest(bytes) {}

  std::uint8_t Byte() {
    if (_rest.empty()) throw std::runtime_error("The log is cut short");
    const std::uint8_t byte = _rest.front();
    _rest = _rest.subspan(1);
    return byte;
  }

  int Int() {
    std::uint32_t value = 0;
    // Widened to unsigned first, because a top byte of 128 or more shifted by 24 would not fit an
    // int.
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Byte()} << shift;
    return static_cast<int>(value);
  }

 private:
  ByteView _rest;
};

EnemyDefinition ReadEnemy(Reader& reader) {
  const int code = reader.Int();
  const auto* creature = Vantu::Game::FindCreatureDefinition(CreatureCodes{code});
  if (!creature) throw std::runtime_error(fmt::format("No creature has the code {}", code));
  return Vantu::QuestSystem::GenerateEnemyDefinition(*creature);
}

BattleDefinition ReadBattle(Reader& reader) {
  const int index = reader.Int();
  auto battle = BattleDefinition::Create(index, reader.Byte() != 0);

  std::array<int, BattleDefinition::kWaveCount> waveSizes{};
  // The sizes of all waves come before the first enemy, hence a loop of their own. A flag of 0
  // means one enemy, and 1 means two.
  for (int& size : waveSizes) size = 1 + reader.Byte();

  for (const int size : waveSizes) {
    auto wave = BattleWave::Create();
    for (int i = 0; i < size; ++i) wave.Add(ReadEnemy(reader));
    battle.AddWave(std::move(wave));
  }
  return battle;
}

}  // namespace

Bytes Pack(const BattleLog& log) {
  Bytes bytes;
  WriteInt(bytes, static_cast<int>(log.size()));
  for (const BattleDefinition& battle : log) WriteBattle(bytes, battle);
  return Gzip::Compress(bytes);
}

void Unpack(ByteView packed, BattleLog& log) {
  // The limit keeps a small input from unpacking into more than 4,194,304 bytes.
  const std::optional<Bytes> bytes = Gzip::Decompress(packed, kMostUnpackedBytes);
  if (!bytes) throw std::runtime_error("The log is not sound gzip");

  Reader reader(*bytes);
  // A count of zero or less adds nothing. Battles already in the log stay in front of the new
  // ones.
  for (int left = reader.Int(); left > 0; --left) log.push_back(ReadBattle(reader));
}

}  // namespace BattleLogFormat
