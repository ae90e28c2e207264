// A boss's win, and the creature it gives, are the player's as "A New Friend!" opens: a game closed while
// that screen waits for its tap has lost neither, and the victory screen after it credits nothing again.

#include <gmock/gmock.h>

#include "game/run.h"
#include "game/save/save_game_json_serializer.h"
#include "platform/device/scratch_folder.h"
#include "platform/time/time.h"
#include "player/player.h"
#include "playtest/player/sensible_player.h"
#include "playtest/run.h"
#include "playtest/sight.h"

using namespace Vantu;
using testing::Contains;

namespace {

constexpr int kBossBattle = 7;
constexpr std::uint32_t kSeedWhoseBossIsNew = 5;

std::vector<std::string> Names(const std::vector<Orvia::PlayerSaveData::Card>& cards) {
  std::vector<std::string> names;
  for (const auto& card : cards) names.push_back(card.name);
  return names;
}

// In slices shorter than the new creature's lock against early taps, so that it is seen before it is taken.
void PlayUntilSeen(SensiblePlayer& player, std::string_view path) {
  constexpr float kSlice = 0.25f;
  const float giveUp = Time::Now() + 10 * Run::kStallSeconds;
  while (Sight::Find(path).empty()) {
    if (Time::Now() > giveUp) throw Stall(fmt::format("{} never showed", path));
    player.PlayFor(kSlice);
  }
}

TEST(BossWin, IsSavedWithItsCreatureBeforeTheNewFriendWaitsForATap) {
  const ScratchFolder device;
  ::Run run{{.dataFolder = device.Path(), .seed = kSeedWhoseBossIsNew}};
  SensiblePlayer player{run};
  player.PlayUntilBattle(kBossBattle);
  const Player& me = Game::Player();
  const int pages = me.getPages();
  const int gold = me.getGold();

  PlayUntilSeen(player, "NewCardUnlockCanvas/Card");
  const std::string boss = me.getBossBattleCardUnlock();
  ASSERT_FALSE(boss.empty());
  const int goldWon = me.goldThisQuest;
  const auto saved = *SaveGameJsonSerializer::FromFile(device / "playersave1.data").player;
  EXPECT_EQ(saved.battleIndex, kBossBattle + 1);
  EXPECT_EQ(saved.pages, pages + 1);
  EXPECT_EQ(saved.gold, gold + goldWon);
  EXPECT_THAT(Names(saved.cards), Contains(boss));

  PlayUntilSeen(player, "ContinuePrompt/Continue");
  EXPECT_EQ(me.BattleIndex(), kBossBattle + 1);
  EXPECT_EQ(me.getPages(), pages + 1);
  EXPECT_EQ(me.getGold(), gold + goldWon);
  EXPECT_NO_THROW(player.PlayUntilBattle(kBossBattle + 1));
}

}  // namespace
