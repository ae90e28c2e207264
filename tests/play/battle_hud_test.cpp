// The battle's counters, kept up by a real battle as it goes.

#include <gmock/gmock.h>

#include "battle/encounter/objective_group.h"
#include "battle/enemy/objective_enemy.h"
#include "battle/sequence/quest_system.h"
#include "board/game_board.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/areas/level_area_controller.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"
#include "playtest/hands.h"
#include "playtest/run.h"
#include "screens/start/ui_loading_screen.h"

using namespace Vantu;

namespace {

// A battle past the lessons, whose first wave is two enemies.
constexpr int kBattle = 6;

TEST(BattleHud, AnEnemyStruckDownInThePlayersTurnLeavesTheCountAsItVanishes) {
  ::Run run{{}};
  Hands hands{run};
  hands.Tap("PlayButton");
  hands.Tap("Accept");
  run.WaitUntil("the wood", [] { return Game::TUTORIAL_SHOW_LETTER; });

  Game::Player().ForceBattleIndex(kBattle);
  const Ref<Quest> quest = Game::QuestSystem().getCurrentQuest();
  Game::setTargetLevelAndStartNode(quest->getSceneName(), quest->getLocation(), "FORWARDS");
  UILoadingScreen::instance->loadScene(quest->getSceneName(), true, kBattle);
  run.WaitUntil("the curtain", [] { return !Game::IsStageTransitioning(); });

  // The choice row is dealt and the board waits for the player's picks: no enemy's turn comes until then.
  run.WaitUntil("the player's turn", [] {
    const Ref<GameBoard> board = Game::Board();
    return board && board->phase == BattlePhases::Battling && board->CurrentObjective() &&
           board->cardsInPlayerChoiceCount() == 3 && !board->cardsStillAnimating();
  });
  const Ref<GameBoard> board = Game::Board();
  const auto enemies = board->CurrentObjective()->getObjectiveEntitiesStillAlive();
  ASSERT_EQ(enemies.size(), 2);
  EXPECT_EQ(board->enemyCountText->text, std::to_string(LevelAreaController::instance->enemyCount()));

  // As a special leaves it: at no health, and killed once the special has ended.
  const Ref<ObjectiveEnemy> struck = enemies.front();
  const std::string before = board->enemyCountText->text;
  struck->stats->health = 0;
  board->killEnemiesWithZeroHealth();
  run.WaitUntil("the smoke", [&] { return !struck; });
  run.Wait(0.1f);

  EXPECT_EQ(board->cardsInPlayerChoiceCount(), 3) << "still the player's turn";
  EXPECT_EQ(board->enemyCountText->text, std::to_string(std::stoi(before) - 1));
}

}  // namespace
