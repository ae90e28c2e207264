/*
 * Checks how prize chests are filled, unlocked and opened, from the drawing of their contents to
 * the cards the player taps away. Contents are credited to the player and saved first, and the
 * reveal then shows what was already given. That is why gold, redeals and timers are read from
 * LastSaved as well as from the player, and both before and after the reveal is tapped through.
 * The helpers of prize_stage.h boot the game at a battle, build the slots, drive the reveal and
 * move the clock.
 */
#include <gtest/gtest.h>

#include "economy/chests/chest_generator.h"
#include "economy/chests/ui_chest_button.h"
#include "economy/chests/ui_chest_slot.h"
#include "economy/chests/ui_prize_chest_panel.h"
#include "economy/gifts/player_gift_chest.h"
#include "economy/prize_stage.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "game/screens.h"
#include "platform/scene/resources.h"
#include "platform/widgets/widgets.h"
#include "team/card.h"

namespace {

using namespace Vantu;
using namespace Vantu::ScriptHelpers;

TEST(ChestContents, GoldLeansLowForTheRichAndCreaturesWaitForTheFourthBattle) {
  BootAtBattle(2);
  const GameConfigData::ChestInfo chest{.gold_min = 10, .gold_max = 110, .cards_min = 1, .cards_max = 1};
  int poor = 0, rich = 0;
  // Single draws are random, so 200 are averaged. The range 10 to 110 has its middle at 60: with
  // no gold in hand the average should lie near 73, above it, and with 700 near 26, below it.
  for (int draw = 0; draw < 200; ++draw) {
    poor += GenerateChestContents(chest, 0).gold;
    rich += GenerateChestContents(chest, 700).gold;
  }
  EXPECT_NEAR(poor / 200, 73, 8);
  EXPECT_NEAR(rich / 200, 26, 8);
  // The chest asks for one card, yet it holds gold alone while the battle index is 2.
  EXPECT_EQ(generateChestContents(chest).Keys(), std::vector<std::string>{"gold"});

  // Indices count from zero, so 3 is the fourth battle. A creature then comes even though the
  // unlocked cards are charged already.
  Game::Player().ForceBattleIndex(3);
  for (const Ref<Card>& card : Game::Player().UnlockedCards()) card->stats.ChargePower();
  EXPECT_EQ(GenerateChestContents(chest).creatures.size(), 1u);
}

TEST(ChestContents, AnUnknownKindIsDrawnAsABasicChest) {
  BootAtBattle(0);
  const int gold = generateChestContents("magical").At("gold");
  EXPECT_GE(gold, Game::Config().Data().chests.basic.gold_min);
  EXPECT_LE(gold, Game::Config().Data().chests.basic.gold_max);
  EXPECT_EQ(ChestSetting("magical", "unlock_time"), 0);
}

bool HasTimer(const Orvia::PlayerSaveData& saved, std::string_view id) {
  return std::ranges::find(saved.timers, id, &Orvia::PlayerSaveData::Timer::id) != saved.timers.end();
}

bool IsChargedIn(const Orvia::PlayerSaveData& saved, std::string_view creature) {
  // A creature with no card in the save counts as not charged.
  const auto card = std::ranges::find(saved.cards, creature, &Orvia::PlayerSaveData::Card::name);
  return card != saved.cards.end() && card->shards >= CardStats::powerShardsMax();
}

// All of it is the player's, and saved, as the chest opens: a game closed in the middle of the cards keeps
// it.
TEST(ChestReveal, ShowsOneCardForEachTapOfWhatWasCreditedAndSavedAsItOpened) {
  BootAtBattle(3);
  Player& player = Game::Player();
  const int gold = player.getGold(), redeals = player.Redeals();
  Game::getUIChestInspector()->preshow("Well done", "silver", {{"gold", 70}, {"redeals", 2}, {"dodo", 1}},
                                       false, true);
  EXPECT_EQ(player.getGold(), gold + 70);
  EXPECT_EQ(LastSaved().gold, gold + 70);
  EXPECT_EQ(LastSaved().redeals, redeals + 2);
  EXPECT_TRUE(IsChargedIn(LastSaved(), "dodo"));

  // The opening takes about three seconds: a tap at 2.8 brings no card, and one at 3.1 brings the
  // first.
  StepSeconds(2.8f);
  Reveal()->selectNextCard();
  EXPECT_EQ(Reveal()->CurrentCard(), "");
  StepSeconds(0.3f);
  Reveal()->selectNextCard();
  const std::string first = Reveal()->CurrentCard();
  Reveal()->selectNextCard();
  EXPECT_EQ(Reveal()->CurrentCard(), first) << "A tap in mid-flight only lands the card";
  // The order of the cards is not fixed here, so the orb is looked at just when the dodo comes
  // first.
  if (first == "dodo") EXPECT_EQ(Reveal()->powerOrb->fillAmount, 0) << "its charge as it was before";

  // The first card is up already: two taps bring the other two, and the third dismisses the last.
  EXPECT_EQ(TapThroughReveal(), 3);
  EXPECT_EQ(player.getGold(), gold + 70);
  EXPECT_EQ(player.Redeals(), redeals + 2);
  EXPECT_TRUE(player.IsCardCharged("dodo"));
  EXPECT_TRUE(Game::IsGiftScreenOpen());
  StepSeconds(0.6f);
  EXPECT_FALSE(Game::IsGiftScreenOpen());
}

TEST(ChestReveal, ClosesWhenThereIsNothingToShow) {
  BootAtBattle(3);
  // The dodo is charged beforehand, so a chest holding nothing else has no card to show.
  Game::Player().unlockCard("dodo")->stats.ChargePower();
  Game::Player().ClaimFreeGifts(PlayerGiftChest("gold", {{"dodo", 1}}));
  StepFrames(1);
  EXPECT_FALSE(Reveal());
}

TEST(ChestSlots, UnlockOneAtATimeAndPayOutOnce) {
  BootAtBattle(3);
  Player& player = Game::Player();
  player.setChestReward(0, "bronze");
  player.setChestReward(1, "silver");
  StagePrizes();
  const auto slot = player.getUIChestSlotAtIndex(0);
  const Node invitation = player.getUIChestSlotAtIndex(1)->Object()->Find("Locked/GreenBanner");

  slot->onButtonPress();
  Game::getUIPrizeChestPanel(false)->unlockChest();
  EXPECT_TRUE(HasTimer(LastSaved(), "PrizeChest0")) << "the unlock is saved as it begins";
  StepFrames(3);
  // An hour's wait costs 600, the same as InstantFinishCost gives for 3600 seconds.
  EXPECT_EQ(slot->Object()->Find("Unlocking/GreenBanner/OpenCost")->Get<Label>()->text,
            "<sprite name=coin> 600");
  EXPECT_FALSE(invitation->IsActive());

  PassWallTime(3601);
  StepFrames(1);
  EXPECT_TRUE(invitation->IsActive());
  // Read before the press, because the press itself pays the chest out. The same button that
  // offered the unlock now opens the chest, since its countdown is over.
  const int gold = player.getGold();
  slot->onButtonPress();
  EXPECT_GT(LastSaved().gold, gold) << "opened, emptied and paid out in one save, before the cards show";
  EXPECT_EQ(std::ranges::find(LastSaved().chestRewards, 0, &Orvia::PlayerSaveData::ChestReward::location),
            LastSaved().chestRewards.end());
  EXPECT_FALSE(HasTimer(LastSaved(), "PrizeChest0"));
  TapThroughReveal();
  EXPECT_GT(player.getGold(), gold);
  EXPECT_EQ(slot->LockedStatus(), UIChestSlot::STATUS_EMPTY);
  EXPECT_FALSE(player.getChestReward(0));
  EXPECT_FALSE(player.hasTimer("PrizeChest0"));
}

TEST(ChestButton, TradesTheKeysForAGoldChest) {
  BootAtBattle(3);
  Game::Player().keys = 3;
  // The button is reached through its static instance, so the template has to be instantiated
  // before the press.
  Template("Keys", [](Node root) {
    root->Add<UIChestButton>()->keysCountText = root->Add<Label>();
  }).Instantiate();
  const int gold = Game::Player().getGold();

  UIChestButton::instance->onChestButtonPressed();
  EXPECT_EQ(LastSaved().keys, 0);
  // The gold is drawn at random, so only its lower bound can be checked.
  EXPECT_GE(LastSaved().gold, gold + Game::Config().Data().chests.gold.gold_min);
  TapThroughReveal();
  EXPECT_EQ(UIChestButton::instance->keysCountText->text, "0 / 3");
  EXPECT_GE(Game::Player().getGold(), gold + Game::Config().Data().chests.gold.gold_min);
}

}  // namespace
