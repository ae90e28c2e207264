/*
 * Checks the prize wheel from the weighting of its prizes to the saving of what it gives. The
 * first tests work on plain prize lists and definitions; the fixture's tests stage a real wheel,
 * watch an advert for a spin and follow the prize through its reveal. A spin's prize and its claim
 * time are saved as the wheel stops, while the wait shown by the service begins when the wheel
 * closes. Phases, reveals and visibility change over frames, so the tests poll for them with
 * StepUntil.
 */
#include <gtest/gtest.h>

#include "economy/prize_stage.h"
#include "economy/prize_wheel/prize_wheel_controller.h"
#include "economy/prize_wheel/prize_wheel_service.h"
#include "economy/prize_wheel/views/prize_wheel_presenter.h"
#include "economy/prize_wheel/views/prize_wheel_ui_view.h"
#include "game/run.h"
#include "game/save/save_game_data.h"
#include "messaging/hub.h"
#include "messaging/signals/economy.h"
#include "platform/math/scalars.h"
#include "platform/scene/scenes.h"
#include "platform/services/local/local_ad_network.h"
#include "platform/widgets/system/sheet.h"

namespace {

using namespace PrizeWheel;
using enum RewardCategories;
using Phases = PrizeWheelController::Phases;

PrizeHandle Standard(RewardCategories category, int weight = 1) {
  return std::make_shared<Prizes::StandardPrize>(category, 1, weight);
}

TEST(PrizeWeighting, TheUsualSchemeGivesTheStarAHundredth) {
  const PrizeList prizes{std::make_shared<Prizes::StarPrize>(1), Standard(Coins, 2), Standard(Energy),
                         nullptr};
  // The star takes 1/100 and leaves 99/100; Energy's 99/200 is half of that, and Coins, at weight
  // 2, get twice as much as Energy. The null entry keeps its place at 0/0, so results match prizes
  // by index.
  EXPECT_EQ(DefaultPrizeWeightingSchemeAsset().CalcProbabilities(prizes),
            (std::vector<Fraction>{{1, 100}, {198, 200}, {99, 200}, {0, 0}}));
}

TEST(PrizeWeighting, EachLevelOfCategoriesSharesWhatTheOneAboveLeaves) {
  PerCategoryWeightingScheme scheme(
      {{Star, None, {1, 100}}, {Coins, Star, {1, 2}}, {Powers | Energy | Redeals, Star, {1, 2}}});
  PrizeList prizes{std::make_shared<Prizes::StarPrize>(1), Standard(Energy), Standard(Energy),
                   Standard(Coins)};
  EXPECT_EQ(scheme.CalcProbabilities(prizes),
            (std::vector<Fraction>{{1, 100}, {99, 800}, {99, 800}, {99, 400}}));

  prizes.pop_back();
  // With the Coins gone and its twin weighing nothing, the remaining Energy rises from 99/800 to
  // 99/200.
  prizes.back()->Weight = 0;
  EXPECT_EQ(scheme.CalcProbabilities(prizes), (std::vector<Fraction>{{1, 100}, {99, 200}, {0, 200}}));
}

TEST(PrizeWheelDefinition, MustHaveNineSoundRewards) {
  using Definition = Data::PrizeWheelDefinition;
  EXPECT_TRUE(Definition::Validate(Definition::Default()));
  // In turn: a blank id, eight rewards instead of nine, a type that is not accepted, and a weight
  // of zero on the last reward.
  const std::function<void(Definition&)> faults[]{
      [](Definition& wheel) { wheel.id = " "; }, [](Definition& wheel) { wheel.composition.pop_back(); },
      [](Definition& wheel) { wheel.composition[3].type = "Coins"; },
      [](Definition& wheel) { wheel.composition[8].weight = 0; }};
  for (const auto& spoil : faults) {
    // A fresh default for each fault, so that a refusal can come from that fault alone.
    Definition wheel = Definition::Default();
    spoil(wheel);
    EXPECT_FALSE(Definition::Validate(wheel));
  }
}

class PrizeWheelTest : public testing::Test {
 protected:
  void SetUp() override {
    BootAtBattle(4);
    StagePrizes();
    wheel = FindFirst<PrizeWheelController>();
    service = FindFirst<PrizeWheelService>();
    // A spin is paid for with an advert, so one must be ready before the wheel is asked for.
    ASSERT_TRUE(StepUntil([&] { return service->IsAdAvailable(); }));
    Hub::Publish(Signals::RequestPrizeWheel{"Test"});
    StepSeconds(1);
  }

  // Starts a spin, lets its advert play for the given time, closes it and waits for the wheel to
  // act on that. One second is too short to earn the spin; seven are enough.
  void SpinAfterWatching(float seconds) {
    // Retried until the wheel accepts, since it may not be ready at once.
    ASSERT_TRUE(StepUntil([&] { return wheel->TrySpinWheel(); }));
    StepSeconds(seconds);
    Sheets::Choose(Sheets::Top(), LocalAdNetwork::kClose);
    ASSERT_TRUE(StepUntil([&] { return wheel->Phase() != Phases::Waiting; }));
  }

  // Works out from the drawn angle alone which segment the pointer is on, independently of the
  // prize the wheel reports.
  int SegmentUnderPointer() const {
    const auto& slots = wheel->_presenter->View()->PrizeSlots();
    const auto view = wheel->_presenter->View();
    // The angle is negated and wrapped into one turn: -30 gives 30, and 30 gives 330. The
    // remainder on the next line folds a pip that lands on the full count back to 0.
    const float degrees = Math::Repeat(-view->angle, 360);
    const int pip = view->AngleToPip(degrees) % view->_pips;
    // Walks back from the last segment to the first that starts at or before the pip: with starts
    // at 0, 4 and 8, pip 5 is in segment 1. This relies on the starts rising from 0.
    int segment = static_cast<int>(slots.size()) - 1;
    while (view->GetSegmentStartPip(segment) > pip) --segment;
    return segment;
  }

  Ref<PrizeWheelController> wheel;
  Ref<PrizeWheelService> service;
};

TEST_F(PrizeWheelTest, AWatchedAdvertBuysOneSpinAndTheWaitBeginsOnClosing) {
  SpinAfterWatching(1);
  // The advert was closed too early, so the wheel is at rest again with nothing spun.
  EXPECT_EQ(wheel->Phase(), Phases::Resting);

  PrizeHandle won;
  wheel->Won += [&](PrizeHandle prize) { won = prize; };
  // Locks the star, which would open the other prizes as well and spoil the count of one card.
  wheel->LockPrize(0);
  SpinAfterWatching(7);
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Reveal()); }));
  EXPECT_EQ(wheel->Prizes()[SegmentUnderPointer()], won);
  // What the wheel gave is the player's and saved as it stops: the reveal only shows it.
  const auto holding = [] {
    const Vantu::Player& player = Vantu::Game::Player();
    return std::tuple(player.getGold(), player.Redeals(), player.getLives(),
                      player.GenerateSaveData(false).cards);
  };
  // Taken while the reveal is still up and compared again after it, to show that tapping the cards
  // adds nothing. Lives, at index 2, are left out of the comparison with the save.
  const auto given = holding();
  EXPECT_EQ(std::tuple(LastSaved().gold, LastSaved().redeals, LastSaved().cards),
            std::tuple(std::get<0>(given), std::get<1>(given), std::get<3>(given)));
  // And so is the spin it cost, for a game closed now; the wait itself begins on closing.
  const std::int64_t stopped = EpochTimestamp(WallClock::Utc()).Seconds();
  EXPECT_NEAR(LastSaved().lastPrizeWheelClaimUnixTime, stopped, 1);
  EXPECT_EQ(TapThroughReveal(), 1);
  EXPECT_EQ(holding(), given);
  // The claim is saved, yet no wait is shown until the wheel has closed.
  EXPECT_EQ(service->RemainingSeconds(), 0);

  ASSERT_TRUE(StepUntil([&] { return !wheel->isVisible; }));
  EXPECT_NEAR(service->RemainingSeconds(), 600, 1);
  EXPECT_NEAR(Vantu::Game::Player().lastPrizeWheelClaimUnixTime, EpochTimestamp(WallClock::Utc()).Seconds(),
              1);
  EXPECT_FALSE(service->IsPrizeAvailable());
}

// A session of two spins keeps its second while the wheel is open, though the first is spent and saved; a
// game started again after the first has none left until its wait is over.
TEST_F(PrizeWheelTest, ASpinIsSpentAsItStopsAndTheSessionKeepsTheRest) {
  service->SetMaxSpins(2);
  wheel->LockPrize(0);  // the star, which would close the wheel
  SpinAfterWatching(7);
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Reveal()); }));
  const std::int64_t stopped = EpochTimestamp(WallClock::Utc()).Seconds();
  EXPECT_NEAR(LastSaved().lastPrizeWheelClaimUnixTime, stopped, 1);
  TapThroughReveal();
  // A spin is left, so the wheel returns to rest instead of closing.
  ASSERT_TRUE(StepUntil([&] { return wheel->Phase() == Phases::Resting; }));
  EXPECT_TRUE(wheel->isVisible);
  EXPECT_EQ(service->RemainingSeconds(), 0);
  EXPECT_TRUE(service->IsPrizeAvailable());

  // As a new start finds it, a fresh session and the saved claim: the wait counts from the stop.
  service->StartSession();
  EXPECT_FALSE(service->IsPrizeAvailable());
  StepSeconds(1);
  // Read after the step above, since time may have moved on. With an interval of 600 and a stop 20
  // seconds ago, 580 should remain.
  const std::int64_t now = EpochTimestamp(WallClock::Utc()).Seconds();
  EXPECT_NEAR(service->RemainingSeconds(), stopped + service->ClaimIntervalSec() - now, 1);
}

TEST_F(PrizeWheelTest, TheStarOpensEveryOtherPrizeInTurn) {
  // The star is first in the list, and this weight makes it as good as certain to win. The other
  // eight prizes then open one after another, a card each, and the loop ends when no further
  // reveal comes in time.
  wheel->Prizes().front()->Weight = 10'000'000;
  SpinAfterWatching(7);
  int reveals = 0;
  while (StepUntil([] { return static_cast<bool>(Reveal()); }, 8)) reveals += TapThroughReveal();
  EXPECT_EQ(reveals, 8);
  EXPECT_EQ(wheel->Phase(), Phases::Offline);
}

TEST_F(PrizeWheelTest, NoAdvertIsShownWhenNothingCanBeWon) {
  // The set-up has waited for an advert, so the refusal comes from the nine locks and not from the
  // lack of one.
  for (int index = 0; index < 9; ++index) wheel->LockPrize(index);
  EXPECT_FALSE(wheel->TrySpinWheel());
}

TEST_F(PrizeWheelTest, APlayerWithNoLivesIsOfferedEnergy) {
  EXPECT_EQ(service->FetchBestWheel().id, "redeals-and-powers");
  while (Vantu::Game::Player().getLives() > 0) Vantu::Game::Player().decreaseLives();
  EXPECT_EQ(service->FetchBestWheel().id, "energy");
}

}  // namespace
