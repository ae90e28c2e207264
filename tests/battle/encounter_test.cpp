/*
 * Plays whole encounters, from the line-up of the enemies through their deaths and loot to the end
 * of the battle or its boss wave. Most tests call Meet or MeetOne, act on the enemies or the
 * controller, and step the game until a condition holds. What the player earns is seen through
 * Pocket, which adds up the signals sent while items are collected. Handles to enemies and items
 * turn false once their objects are gone, and many checks rely on that.
 */
#include "battle/loot/coins.h"
#include "battle/loot/item.h"
#include "battle/skirmish.h"
#include "game/run.h"
#include "messaging/signals/battle.h"
#include "messaging/signals/interface.h"
#include "platform/input/input_feed.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/image.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/dialogs/ui_confirm_dialog.h"

namespace {

using namespace Vantu;
using testing::ElementsAre;

// Counts from the moment it is made, so it has to exist before the first kill or coin of a test.
// It sums signals and not the player's own gold, so an item that is paid twice shows up as too
// much.
struct Pocket : Tracked {
  Pocket() { Hub::Subscribe(this, &Pocket::OnCollecting); }
  void OnCollecting(const Signals::ItemCollecting& signal) {
    gold += signal.goldReward;
    // The comparison adds one for a page and nothing for any other item.
    pages += signal.item->itemName == "item_page";
  }

  int gold = 0;
  int pages = 0;
};

class Encounters : public Skirmish {
 protected:
  static void KillAndGather(Enemy enemy) {
    EXPECT_FALSE(enemy->killEnemy());
    // The enemy has to be gone first. Right after the blow no item may have dropped yet, and a
    // count of zero would end the second wait too early.
    EXPECT_TRUE(StepUntil([&] { return !enemy; }));
    EXPECT_TRUE(StepUntil([] { return Item::getVisibleItemsCount() == 0; }));
  }
};

TEST(Coins, AreAsFewAsWillDo) {
  // Takes the largest coin that still fits: 143 is 100, then 20 twice, then 2 and 1.
  EXPECT_THAT(Coins::ItemsWorth(143),
              ElementsAre("item_gold_100", "item_gold_20", "item_gold_20", "item_gold_2", "item_gold_1"));
  EXPECT_TRUE(Coins::ItemsWorth(0).empty());
}

TEST_F(Encounters, LineUpAcrossThePathAndPassTheTargetOn) {
  const auto enemies = Meet("bat beetle dodo")->getCurrentEnemies();
  // The middle enemy stands at 0 and its neighbours 1.5 to each side.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(enemies[i]->originalPosition.x, 1.5f * (i - 1), 0.001f);

  controller->setSelectedEnemy(enemies[1], true);
  EXPECT_EQ(controller->getSelectedOrBestEnemy(), enemies[1]);
  // With an estimated health of 0, the selected enemy is passed over although it still stands.
  // When all three are at 0, a target must be returned all the same.
  enemies[0]->estimatedHealth = enemies[1]->estimatedHealth = 0;
  EXPECT_EQ(controller->getSelectedOrBestEnemy(), enemies[2]);
  enemies[2]->estimatedHealth = 0;
  EXPECT_EQ(controller->getSelectedOrBestEnemy(), enemies[2]) << "the rest is overkill";
}

TEST_F(Encounters, EndWithOnePageFromTheLastEnemyAlone) {
  const Pocket pocket;
  const Group group = Meet("bat beetle");
  // A copy of the list, so the indices keep their meaning after the first enemy has left the
  // group.
  const auto enemies = group->getCurrentEnemies();

  KillAndGather(enemies[0]);
  EXPECT_GT(pocket.gold, 0);
  EXPECT_EQ(pocket.pages, 0);
  EXPECT_FALSE(group->playerMayPass());

  enemies[1]->killEnemy();
  // Looked at before any time passes: the fight is won, but the way stays shut while the last
  // enemy is still dying.
  EXPECT_TRUE(group->combatCompleted() && group->enemiesDying() && !group->playerMayPass());
  // This calls killEnemy a second time on the same enemy. The page, the defeat count and the score
  // below must not grow because of it.
  KillAndGather(enemies[1]);
  EXPECT_EQ(pocket.pages, 1);
  EXPECT_EQ(board->CREATURES_DEFEATED_COUNT, 2);
  EXPECT_EQ(Game::Player().getCreatureBattleScore("beetle"), 1);
  EXPECT_TRUE(group->playerMayPass());
  EXPECT_FALSE(FindObject("Footstep") || FindObject("EnemyHealthMeter_Spades"));
}

TEST_F(Encounters, LootLandsAndIsPaidOnceForATouch) {
  const Pocket pocket;
  for (const int round : {1, 2}) {
    const Ref<Item> coin = Item::createItem("item_gold_20", {0, 1, 4.5f}, 0, 40);
    StepSeconds(2);
    EXPECT_NEAR(coin->position.y, 0, 0.001f);

    InputFeed::Tap(Pointer::ScreenCentreOf(coin->Object()));
    StepFrames(2);
    // The pocket outlives the round, so the second coin brings it to 40. The extra collect() below
    // must add nothing, either now or when the coin has finished its flight.
    EXPECT_EQ(pocket.gold, 20 * round);
    coin->collect();

    const auto image = coin->Object()->Get<Image>();
    // The image is switched off when the coin arrives, and that is the moment to measure where it
    // ended.
    ASSERT_TRUE(StepUntil([&] { return !image->IsEnabled(); }, 1));
    EXPECT_LT(glm::length(GameBoard::CardCanvasRT->ToLocal(coin->Object()->Position())), 0.01f)
        << "it ends at the origin of the interface layer";
    ASSERT_TRUE(StepUntil([] { return Item::getVisibleItemsCount() == 0; }, 2));
    EXPECT_EQ(pocket.gold, 20 * round);
  }
}

TEST_F(Encounters, TheLastOneEarnsALifeAndTheVictoryScreen) {
  Game::Player().ForceBattleIndex(5);
  Game::Player().decreaseLives();
  // Read after the life is taken away, so that lives + 1 below measures only what the victory
  // gives.
  const int lives = Game::Player().getLives();
  KillAndGather(MeetOne("bat"));

  controller->completeObjective();
  EXPECT_FALSE(board->currentObjective || Game::Player().canTouchBoard);
  StepSeconds(0.6f);
  EXPECT_EQ(Game::Player().getLives(), lives + 1);
  EXPECT_EQ(Game::Player().BattleIndex(), 6) << "the victory screen banks the battle";
}

// Leaves with the three enemies in different states: one has dropped its loot, one has just been
// killed, and one is untouched. None of them, nor any item, may survive the change of scene, and a
// new battle must pay out as usual.
TEST_F(Encounters, LeftInTheMiddleLeaveNothingToHoldUpTheNextBattle) {
  const auto enemies = Meet("bat beetle dodo")->getCurrentEnemies();
  enemies[0]->killEnemy();
  ASSERT_TRUE(StepUntil([] { return Item::getVisibleItemsCount() > 0; }));
  enemies[1]->killEnemy();

  EnterClearing();
  EXPECT_FALSE(enemies[1] || enemies[2]);
  EXPECT_EQ(Item::getVisibleItemsCount(), 0);

  const Pocket pocket;
  KillAndGather(MeetOne("bat"));
  EXPECT_GT(pocket.gold, 0);
}

TEST_F(Encounters, CompletingOneWhileAnotherWaitsTurnsToThatOne) {
  const Group first = Muster("bat");
  const Group second = Muster("beetle");
  controller->beginFreeRoamCombat(first);
  controller->beginFreeRoamCombat(second);
  // The second group began last and is the current one, so completing it falls back to the first.
  // Controller and board each keep a current objective, and the two must agree.
  controller->completeObjective();

  EXPECT_THAT(controller->objectives, ElementsAre(first));
  EXPECT_EQ(controller->currentObjective, first);
  EXPECT_EQ(board->currentObjective, first);
  controller->setFullScreen(true);
  StepSeconds(1.1f);
  // Full screen was asked for while a group still waits, so it has to be gone again soon after.
  EXPECT_FALSE(controller->fullscreenMode);
}

TEST_F(Encounters, ABossWaveEvolvesToThreeTimesItsHealthAndIsStillCountedOnce) {
  const Group group = Meet("beetle dodo");
  const auto before = group->getCurrentEnemies();
  // Read before the upgrade, because the evolved bosses are new objects and the old handles turn
  // false. A health of 10 would have to show as 30 on the meter.
  const int health = before[0]->originalHealth;

  group->upgradeToBossBattle();
  // Both conditions are needed: the creatures have evolved, and the board has settled enough to go
  // on.
  ASSERT_TRUE(StepUntil([&] { return !group->evolvingCreatures && controller->hasFinishedAllActions(); }));

  const auto bosses = group->getCurrentEnemies();
  ASSERT_EQ(bosses.size(), 2u);
  EXPECT_FALSE(before[0] || before[1] || FindObject("creature_queenofhearts_potionboss"));
  EXPECT_EQ(bosses[0]->templateName, "creature_beetle_2");
  EXPECT_EQ(OnMeter(bosses[0], "BarLevelValue"), std::to_string(3 * health));
  EXPECT_EQ(board->getCreaturesRemainingCount(), 2);
  EXPECT_EQ(Game::Player().bossBattleCardUnlock, "dodo");

  Suffer(bosses[1], "attack");
  EXPECT_EQ(Game::Player().maxHealth - Game::Player().health, bosses[1]->stats->getEnemyAttackValue());
}

TEST_F(Encounters, ABossWithNoEvolvedFormStaysAsItIs) {
  const Group group = Meet("whiterabbit");
  const Enemy rabbit = group->getCurrentEnemies().at(0);
  group->upgradeToBossBattle();
  ASSERT_TRUE(StepUntil([&] { return !group->evolvingCreatures; }));
  // The very same enemy is still there. With no evolved form to change into it is only marked as a
  // boss, and it is still counted once.
  EXPECT_THAT(group->getCurrentEnemies(), ElementsAre(rabbit));
  EXPECT_TRUE(rabbit->isBoss);
  EXPECT_EQ(board->getCreaturesRemainingCount(), 1);
}

TEST_F(Encounters, TheQuitDialogTellsOfItsButtonsButNotOfTheBackKey) {
  const auto dialog = FindObject("BattleQuitDialog")->Get<UIConfirmDialog>();
  std::string heard;
  // The callbacks hold `heard` by reference and append to it, so the final string records both
  // which of them ran and in what order.
  const auto ask = [&] {
    Hub::Publish(Signals::ShowBattleQuitPrompt{[&] { heard += "quit "; }, [&] { heard += "stay "; }});
    StepSeconds(1);
    EXPECT_TRUE(dialog->IsOpen());
  };

  for (const auto button : {dialog->_cancelButton, dialog->_confirmButton}) {
    ask();
    Pointer::SimulateTap(Pointer::ScreenCentreOf(button->Object()));
    EXPECT_FALSE(dialog->IsOpen());
  }
  ask();
  ModalDialog::Top()->Dismiss();
  EXPECT_FALSE(dialog->IsOpen());
  // Cancel was tapped first and confirm second. The third dialog closed without calling either, so
  // nothing follows.
  EXPECT_EQ(heard, "stay quit ");
}

}  // namespace
