// The road to battle that the task book keeps for a player with no page, when the map has no battle button.

#include <gmock/gmock.h>

#include "game/run.h"
#include "player/player.h"
#include "playtest/hands.h"
#include "playtest/player/sensible_player.h"
#include "playtest/run.h"
#include "playtest/sight.h"
#include "tasks/task_controller.h"

using namespace Vantu;

namespace {

TEST(TaskBook, LeadsToTheNextBattleWhileTheLetterBoxWaitsForAPage) {
  ::Run run{{}};
  Hands hands{run};
  SensiblePlayer player{run};
  player.PlayUntilBattle(1);

  // A player may put the page of the second battle on the shed, not the letter box. Here it is lent before
  // that battle, which pays it back.
  const TaskController& tasks = *TaskController::instance;
  ASSERT_EQ(tasks.getActiveTasks(2), (TaskController::Names{"TASK_BUILDMAILBOX", "TASK_REPAIRSHED"}));
  Game::Player().increasePages(1);
  hands.Tap("TaskBookButton/Open");
  hands.Tap("TaskPaper/Task1/Start");
  run.WaitUntil("the page to be paid", [] { return Game::Player().Pages() == 0; });
  Game::Player().increasePages(-1);
  player.PlayUntilBattle(2);

  ASSERT_EQ(Game::Player().Pages(), 0);
  ASSERT_TRUE(tasks.hasCompletedTask("TASK_REPAIRSHED"));
  ASSERT_TRUE(tasks.isActiveTask("TASK_BUILDMAILBOX"));
  ASSERT_THAT(Sight::Find("BigBattleButton"), testing::IsEmpty());

  EXPECT_NO_THROW(player.PlayUntilBattle(3));
  EXPECT_EQ(Game::Player().BattleIndex(), 3);
}

}  // namespace
