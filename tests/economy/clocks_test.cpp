// A device's clock may say any year. Each countdown runs as long at one set before 1970, or at its very turn,
// as at today's: a chest unlocks in its time, the lives run out and refill, a gift is used up and comes back.

#include <gtest/gtest.h>

#include "economy/chests/chest_generator.h"
#include "economy/chests/ui_chest_slot.h"
#include "economy/chests/ui_prize_chest_panel.h"
#include "economy/gifts/free_gift_service.h"
#include "economy/prize_stage.h"
#include "economy/prize_wheel/prize_wheel_service.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "messaging/hub.h"
#include "messaging/signals/economy.h"
#include "platform/scene/scenes.h"

namespace {

using namespace Vantu;
using namespace std::chrono_literals;

// A moment to start the wall clock from. The name also ends the test's own name, so it must be
// unique and hold letters, digits or underscores only.
struct Clock {
  const char* name;
  UtcTime time;
};
void PrintTo(const Clock& clock, std::ostream* out) { *out << clock.name; }

// With no time zone set, the local clock says the same as the universal one.
const Clock kClocks[]{
    {"ADayBefore1970", UtcTime(-24h)},
    {"AtTheTurnOf1970", UtcTime(0s)},
    {"Today", kBootTime},
};

class AtAnyClock : public testing::TestWithParam<Clock> {
 protected:
  // Runs before the test body boots the game, so the boot already sees the simulated time.
  void SetUp() override { WallClock::Simulate(GetParam().time); }

  // What the save on the disk gives back, over what the game holds.
  static void LoadTheSave() {
    // The save has to come first, while the timers still exist. They are then removed from memory
    // so that only the file can bring them back; otherwise a timer that failed to load would go
    // unnoticed.
    Game::SaveGame()->Save(false, "test");
    for (const std::string id : {"lives", "PrizeChest0", "free-gift"}) Game::Player().removeTimer(id);
    Game::SaveGame()->LoadLocal();
  }
};

TEST_P(AtAnyClock, AChestUnlocksInItsOwnTime) {
  BootAtBattle(3);
  Player& player = Game::Player();
  player.setChestReward(0, "bronze");
  player.setChestReward(1, "tutorial_first_chest");
  StagePrizes();
  // Presses the slot, starts the unlock from the panel and gives the scene three frames to show
  // it. The slot is returned for its status to be read.
  const auto unlock = [&](int index) {
    const Ref<UIChestSlot> slot = player.getUIChestSlotAtIndex(index);
    slot->onButtonPress();
    Game::getUIPrizeChestPanel(false)->unlockChest();
    StepFrames(3);
    return slot;
  };
  // The lessons' chest takes no time at all: it is ready as soon as it is unlocked.
  ASSERT_EQ(ScriptHelpers::ChestSetting("tutorial_first_chest", "unlock_time"), 0);
  EXPECT_EQ(unlock(1)->LockedStatus(), UIChestSlot::STATUS_UNLOCKED);

  const int unlockSeconds = ScriptHelpers::ChestSetting("bronze", "unlock_time");
  // The steps below stop two seconds short of the end, which needs a countdown longer than that.
  ASSERT_GT(unlockSeconds, 2);
  const Ref<UIChestSlot> slot = unlock(0);
  EXPECT_EQ(slot->LockedStatus(), UIChestSlot::STATUS_UNLOCKING);
  EXPECT_TRUE(player.isCurrentlyUnlockingChest());
  const std::int64_t left = player.getTimerSecondsRemaining("PrizeChest0");
  EXPECT_NEAR(left, unlockSeconds, 1);
  LoadTheSave();
  EXPECT_EQ(player.getTimerSecondsRemaining("PrizeChest0"), left);

  // With 3600 seconds left, 3598 pass and the chest is still unlocking; the last 2 then unlock it.
  PassWallTime(static_cast<int>(left) - 2);
  StepFrames(1);
  EXPECT_EQ(slot->LockedStatus(), UIChestSlot::STATUS_UNLOCKING);
  PassWallTime(2);
  StepFrames(1);
  EXPECT_EQ(slot->LockedStatus(), UIChestSlot::STATUS_UNLOCKED);
  LoadTheSave();
  // A countdown that has run out must stay in the save: the timer, though finished, is what tells
  // an unlocked chest from one whose unlock was never begun.
  EXPECT_TRUE(player.hasTimer("PrizeChest0")) << "An unlocked chest is not locked again";
  EXPECT_FALSE(player.isCurrentlyUnlockingChest());

  const int gold = player.getGold();
  slot->onButtonPress();
  TapThroughReveal();
  EXPECT_GT(player.getGold(), gold);
  EXPECT_FALSE(player.getChestReward(0));
}

TEST_P(AtAnyClock, TheLivesRunOutAndRefillOneByOne) {
  BootAtBattle(2);
  Player& player = Game::Player();
  const int perLife = player.SecondsPerLife();

  // Spends the full set one life at a time; the next attempt must be refused.
  for (int life = 0; life < player.MaxLives(); ++life) ASSERT_TRUE(player.TrySpendEnergy(1, {}));
  EXPECT_FALSE(player.TrySpendEnergy(1, {}));
  EXPECT_EQ(player.getLives(), 0);
  LoadTheSave();
  EXPECT_EQ(player.getLives(), 0);

  // Taking the 600 seconds and five lives of the rules test, an empty set has 3000 seconds to go.
  // After 599, 2401 are left: still no life, and 1 second to the next. After 600, 2400 are left,
  // which is one life.
  PassWallTime(perLife - 1);
  EXPECT_EQ(player.getLives(), 0);
  EXPECT_EQ(player.getTimeToNextLifeAsString(), "00:01");
  PassWallTime(1);
  EXPECT_EQ(player.getLives(), 1);
  // One life is back already, so this adds more than is missing. The set must read as full and its
  // timer must be gone.
  player.IncreaseEnergy(player.MaxLives());
  EXPECT_EQ(player.getTimeToNextLifeAsString(), "Full");
  EXPECT_FALSE(player.hasTimer("lives"));
}

TEST_P(AtAnyClock, AGiftIsUsedUpAndComesBack) {
  BootAtBattle(3);
  const auto gifts = Framework::Service::Get<Orvia::Services::FreeGiftService>();
  // A refused claim opens no reveal, so no card is counted and the result is false.
  const auto claim = [] {
    Hub::Publish(Signals::PlayerTryClaimGift{});
    return TapThroughReveal() > 0;
  };
  EXPECT_TRUE(claim());
  EXPECT_TRUE(claim());
  EXPECT_FALSE(claim());
  LoadTheSave();
  EXPECT_EQ(gifts->AvailableGifts(), 0);

  // One second short of the interval nothing is back; the next second brings one gift, not both,
  // so the second claim below fails.
  PassWallTime(gifts->CalcSecondsUntilNextGift() - 1);
  EXPECT_EQ(gifts->AvailableGifts(), 0);
  PassWallTime(1);
  EXPECT_EQ(gifts->AvailableGifts(), 1);
  EXPECT_TRUE(claim());
  EXPECT_FALSE(claim());
}

TEST_P(AtAnyClock, TheWheelIsReadyUntilSpunAndThenWaitsItsInterval) {
  BootAtBattle(4);
  StagePrizes();
  const auto wheel = FindFirst<PrizeWheel::PrizeWheelService>();
  EXPECT_TRUE(wheel->IsPrizeAvailable());

  // The signals stand in for a real spin: one records it and the other closes the wheel. Near the
  // turn of 1970 the moment of the claim is close to zero, and before it negative, so neither may
  // pass for a wheel that was never spun.
  Hub::Publish(Signals::PlayerSpunPrizeWheel{wheel->FetchBestWheel()});
  Hub::Publish(Signals::PrizeWheelClosed{});
  StepFrames(1);
  EXPECT_FALSE(wheel->IsPrizeAvailable());
  PassWallTime(wheel->RemainingSeconds() - 1);
  EXPECT_FALSE(wheel->IsPrizeAvailable());
  PassWallTime(1);
  EXPECT_TRUE(wheel->IsPrizeAvailable());
}

INSTANTIATE_TEST_SUITE_P(Countdowns, AtAnyClock, testing::ValuesIn(kClocks),
                         [](const auto& clock) { return std::string(clock.param.name); });

}  // namespace
