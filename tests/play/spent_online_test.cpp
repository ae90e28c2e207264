// Online, what the player spends stays spent when the game starts again, and what it bought stays theirs,
// though the cloud's copy from before the purchase has more gold.

#include <gmock/gmock.h>

#include "game/run.h"
#include "game/save/save_game_json_serializer.h"
#include "game/save/save_game_service.h"
#include "online/cloud_save/save_game_remote_sync_service.h"
#include "platform/device/scratch_folder.h"
#include "player/player.h"
#include "playtest/player/sensible_player.h"
#include "playtest/run.h"
#include "support/log_capture.h"

using namespace Vantu;

namespace {

struct Purse {
  int gold = 0;
  int redeals = 0;
};

Purse InTheGame() { return {Game::Player().getGold(), Game::Player().Redeals()}; }

Purse OnDisk(const ScratchFolder& device) {
  const Orvia::SaveGameData save = SaveGameJsonSerializer::FromFile(device / "playersave1.data");
  return {save.player->gold, save.player->redeals};
}

// The start screen syncs with the cloud at every start; here it does so again in the same run, as it would
// after a restart, with the save on disk holding the purchase and the cloud a copy from before it.
TEST(SpentOnline, StaysSpentWhenTheCloudsCopyIsWeighedAgain) {
  constexpr int kPrice = 250;
  constexpr int kRedealsBought = 5;
  const ScratchFolder device;
  const LogCapture log;
  ::Run run{{.dataFolder = device.Path()}};
  SensiblePlayer player{run};
  player.PlayUntilBattle(3);
  run.Wait(5);
  ASSERT_GE(log.Count("#Backup# Updated server save."), 1);

  // Bought as a top-up of redeals is, and saved on the device alone, as a used redeal is.
  Player& me = Game::Player();
  const Purse before = InTheGame();
  ASSERT_TRUE(me.spendGold(kPrice));
  me.SetRedeals(me.Redeals() + kRedealsBought);
  Game::SaveGame()->Save(false, "bought redeals");
  const Purse bought = InTheGame();
  ASSERT_EQ(bought.gold, before.gold - kPrice);
  ASSERT_EQ(OnDisk(device).gold, bought.gold);

  constexpr std::string_view kMerged = "#Backup# Save request. reason: resolved conflicts";
  const int mergedBefore = log.Count(kMerged);
  Framework::Service::Get<Services::Persistence::ISaveGameRemoteSyncService>()->SyncSaveGame();
  run.WaitUntil("the cloud's copy to be weighed", [&] { return log.Count(kMerged) > mergedBefore; });
  run.Wait(5);

  EXPECT_EQ(InTheGame().gold, bought.gold);
  EXPECT_EQ(InTheGame().redeals, bought.redeals);
  EXPECT_EQ(OnDisk(device).gold, bought.gold);
  EXPECT_EQ(OnDisk(device).redeals, bought.redeals);
}

}  // namespace
