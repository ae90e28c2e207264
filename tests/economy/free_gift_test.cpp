/*
 * Checks the free gifts: how many can be claimed, when the next one returns, and that a claim is
 * credited, saved and uploaded before its cards are tapped. A claim is a published signal, and its
 * success is read from whether a reveal opened. One timer, "free-gift", holds the whole state: its
 * end moves one interval further with a claim, and the number of gifts available follows from the
 * time left on it.
 */
#include <gtest/gtest.h>

#include "economy/gifts/free_gift_service.h"
#include "economy/prize_stage.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "game/save/save_game_data.h"
#include "messaging/hub.h"
#include "messaging/signals/app.h"
#include "messaging/signals/economy.h"
#include "support/log_capture.h"

namespace {

using namespace Vantu;
using Orvia::Services::FreeGiftService;

// Four hours in seconds, 14400.
constexpr int kInterval = 4 * 60 * 60;

Ref<FreeGiftService> Gifts() { return Framework::Service::Get<FreeGiftService>(); }

// Keeps the player's part of the latest upload. It has to exist before the claim that it is to
// witness.
struct Uploads : Tracked {
  Uploads() {
    // The save is copied as it arrives, so later changes to the player do not alter what was
    // recorded as sent.
    Hub::Subscribe<Signals::UploadSaveGame>(
        this, [this](const Signals::UploadSaveGame& upload) { last = *upload.saveData.player; });
  }
  std::optional<Orvia::PlayerSaveData> last;
};

bool Claim() {
  Hub::Publish(Signals::PlayerTryClaimGift{});
  return TapThroughReveal() > 0;
}

TEST(FreeGifts, TwoAreBankedAndOneComesBackEachInterval) {
  BootAtBattle(2);
  EXPECT_FALSE(Claim());
  Game::Player().ForceBattleIndex(3);
  // With both gifts in the bank none is on its way, which is reported as -1.
  EXPECT_EQ(Gifts()->CalcSecondsUntilNextGift(), -1);

  const LogCapture log;
  const EpochTimestamp start = WallClock::Local();
  Game::Player().SetRedeals(0);
  EXPECT_TRUE(Claim());
  EXPECT_EQ(Game::Player().Redeals(), 3);
  EXPECT_TRUE(Claim());
  EXPECT_FALSE(Claim());
  // Two claims lengthen one timer: its end is 14400 seconds after the start for the first and
  // 28800 for the second.
  EXPECT_EQ(Game::Player().getTimerZeroTime("free-gift").Seconds(), start.Seconds() + 2 * kInterval);
  EXPECT_EQ(Gifts()->ClaimedGifts(), 2);
  EXPECT_EQ(log.Count("Tea time reward. Redeals are now: "), 2);

  // Of those 28800 seconds, 14399 leave the bank empty and one more brings back a single gift.
  PassWallTime(Gifts()->CalcSecondsUntilNextGift() - 1);
  EXPECT_EQ(Gifts()->AvailableGifts(), 0);
  PassWallTime(1);
  EXPECT_EQ(Gifts()->AvailableGifts(), 1);
}

// The gift's claim and what it holds are in one save before its first card shows.
TEST(FreeGifts, AGiftClosedInTheMiddleOfItsRevealHasBeenGivenAndSaved) {
  BootAtBattle(3);
  Player& player = Game::Player();
  const int gold = player.getGold(), redeals = player.Redeals();
  Hub::Publish(Signals::PlayerTryClaimGift{});
  ASSERT_TRUE(Reveal());
  // No card has been tapped and none is up yet after one second, so whatever is in the save was
  // put there by the claim.
  StepSeconds(1);

  const auto& saved = LastSaved();
  EXPECT_EQ(saved.gold, player.getGold());
  EXPECT_EQ(saved.redeals, player.Redeals());
  // The gift may hold gold or redeals, so their sum is compared rather than either alone.
  EXPECT_GT(saved.gold + saved.redeals, gold + redeals);
  const auto timer =
      std::ranges::find(saved.timers, std::string("free-gift"), &Orvia::PlayerSaveData::Timer::id);
  ASSERT_NE(timer, saved.timers.end());
  EXPECT_EQ(timer->epochEndTime, player.getTimerZeroTime("free-gift").Seconds());
}

// What goes to the cloud is that save, so that an install that takes the copy up is not given the gift again.
TEST(FreeGifts, TheCopyUploadedAsAGiftIsPaidHoldsItsTimer) {
  BootAtBattle(3);
  const Uploads uploads;
  const std::optional<Orvia::PlayerSaveData>& uploaded = uploads.last;
  Player& player = Game::Player();
  Hub::Publish(Signals::PlayerTryClaimGift{});
  ASSERT_TRUE(Reveal());
  // Nothing was tapped or stepped since the claim, so the upload must have gone out while the
  // signal was being handled.
  ASSERT_TRUE(uploaded);

  EXPECT_EQ(std::tuple(uploaded->gold, uploaded->redeals), std::tuple(player.getGold(), player.Redeals()));
  const auto timer =
      std::ranges::find(uploaded->timers, std::string("free-gift"), &Orvia::PlayerSaveData::Timer::id);
  ASSERT_NE(timer, uploaded->timers.end());
  EXPECT_EQ(timer->epochEndTime, player.getTimerZeroTime("free-gift").Seconds());
  EXPECT_EQ(Gifts()->AvailableGifts(), 1);
}

TEST(FreeGifts, SurviveAnIntervalOfZeroAndAReminderWithNothingToSay) {
  BootAtBattle(3);
  // Loading the text is not enough: the config is cached again and the game told of the change
  // before the service is asked.
  GameConfig::instance->loadFromString(
      R"({"freeGifts": {"intervalMinutes": 0, "reminders": [{"messages": []}]}})");
  GameConfig::instance->CacheConfigData();
  Game::GameConfigChanged(Game::Config());

  Gifts()->ResetRewardNotification();
  // The zero does not become an empty wait: the answer is 14399, a second under four hours.
  EXPECT_EQ(Gifts()->CalcSecondsUntilNextGift(), kInterval - 1);
}

}  // namespace
