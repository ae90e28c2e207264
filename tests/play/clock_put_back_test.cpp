// A player who puts the clock back, by hand or by travelling, waits no longer for anything than it takes.

#include <gmock/gmock.h>

#include "economy/chests/chest_generator.h"
#include "economy/chests/ui_chest_slot.h"
#include "economy/timers/real_timer.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "player/player.h"
#include "playtest/player/sensible_player.h"
#include "playtest/run.h"

using namespace Vantu;
using std::chrono::hours;
using std::chrono::seconds;

namespace {

constexpr seconds kThreeDays = hours(72);

class ClockPutBack : public testing::Test {
 protected:
  void SetUp() override { player.PlayUntilBattle(3); }

  ::Run run{{}};
  SensiblePlayer player{run};
};

TEST_F(ClockPutBack, LivesComeBackAsTheirPanelSays) {
  Player& me = Game::Player();
  const int perLife = Game::Config().Data().secondsPerLife;
  me.SpendEnergy(2, EnergyUsages::None);
  run.MoveClock(seconds(8));
  run.MoveClock(-kThreeDays);

  EXPECT_EQ(me.Energy(), me.MaxLives() - 2);
  EXPECT_LE(me.getTimerSecondsRemaining("lives"), 2 * perLife);
  // The panel's next life is the one that comes first, in less than a life's time.
  const std::string next = me.getTimeToNextLifeAsString();
  EXPECT_LE(std::stoi(next.substr(0, 2)) * 60 + std::stoi(next.substr(3)), perLife) << next;

  run.MoveClock(seconds(perLife));
  EXPECT_EQ(me.Energy(), me.MaxLives() - 1);
  run.MoveClock(seconds(perLife));
  EXPECT_EQ(me.Energy(), me.MaxLives());
}

TEST_F(ClockPutBack, AChestUnlocksInNoMoreThanItsOwnTimeAndCostsNoMore) {
  Player& me = Game::Player();
  const Ref<UIChestSlot> slot = me.getUIChestSlotAtIndex(0);
  ASSERT_TRUE(slot);
  const int unlockSeconds = ScriptHelpers::ChestSetting("basic", "unlock_time");
  ASSERT_GT(unlockSeconds, 16);
  me.setChestReward(0, "basic");
  slot->getRealTimer()->setTimerInSeconds(unlockSeconds, "");
  run.MoveClock(seconds(16));

  run.MoveClock(-kThreeDays);
  const RealTimer& timer = *slot->getRealTimer();
  EXPECT_LE(timer.getTimerInSeconds(), unlockSeconds);
  EXPECT_LE(timer.getTimerInstantFinishCost(), RealTimer::convertSecondsToInstantFinishCost(unlockSeconds));
  EXPECT_LE(me.getTimerSecondsRemaining(slot->getChestUID()), unlockSeconds);

  // And it counts down from there, as it would have, rather than standing still, and once run out it stays
  // so.
  run.MoveClock(seconds(unlockSeconds));
  EXPECT_TRUE(timer.HasRunOut());
  run.MoveClock(-kThreeDays);
  EXPECT_TRUE(timer.HasRunOut());
}

// The length goes with the save, so that a clock put back while the game is closed is held the same.
TEST_F(ClockPutBack, WhileTheGameIsClosed) {
  Player& me = Game::Player();
  me.SpendEnergy(1, EnergyUsages::None);
  const std::int64_t left = me.getTimerSecondsRemaining("lives");
  Game::SaveGame()->Save(false, "test");
  const Orvia::PlayerSaveData saved = *Game::SaveGame()->SaveData()->player;

  run.MoveClock(-kThreeDays);
  me.removeTimer("lives");
  ASSERT_EQ(me.Energy(), me.MaxLives());
  me.ApplySaveData(saved);
  EXPECT_LE(me.getTimerSecondsRemaining("lives"), left);
  EXPECT_EQ(me.Energy(), me.MaxLives() - 1);
}

}  // namespace
