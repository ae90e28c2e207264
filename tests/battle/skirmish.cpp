/*
 * Sets up battles in which the test, not the board, decides when an enemy acts. SetUp boots the
 * game and loads a clearing, Meet starts combat with a group, and TakeTurn and Suffer play single
 * attacks. A logged exception fails the test at TearDown.
 */
#include "battle/skirmish.h"

#include "content/battle/battle_notices.h"
#include "core/extensions/text.h"
#include "game/scene.h"
#include "platform/scene/scenes.h"
#include "support/battle_clearing.h"
#include "support/booted_game.h"

using namespace Vantu;

namespace {

constexpr Vec3 kMarker{0, 0.5f, 4.5f};

void BuildClearing(Node root) {
  constexpr float kFieldOfView = 75;
  constexpr float kTilt = 14;
  AddSceneBasics(root, GameStages::Battle);
  BuildBattleNotices(BuildBattleClearing(root, kFieldOfView, kTilt));
}

}  // namespace

void Skirmish::SetUp() {
  BootGame();
  Scenes::Register("Clearing", BuildClearing);
  EnterClearing();
}

void Skirmish::EnterClearing() {
  Scenes::Load("Clearing");
  StepFrames(2);
  // The board is looked up anew, since loading the scene replaces it; stopping its routines keeps
  // the board's own turn loop from running against the test.
  board = Game::Board();
  board->StopAllRoutines();
  board->_bonusMultiplier = 1;
  controller = Game::getObjectiveController();
}

void Skirmish::TearDown() { EXPECT_EQ(Log::Count(Log::Level::Exception), 0); }

Skirmish::Group Skirmish::Muster(std::string_view creatures) {
  const Group group = Template::Load("ObjectiveStandard").Instantiate()->Get<ObjectiveGroup>();
  for (const std::string& name : Extensions::Words(creatures)) {
    const Enemy enemy = group->addEntity(name, 1, 1);
    enemy->setFacingLeft(group->entityCount() == 1);
  }
  group->setPosition(kMarker, Axis::Forward);
  return group;
}

Skirmish::Group Skirmish::Meet(std::string_view creatures) {
  const Group group = Muster(creatures);
  controller->beginFreeRoamCombat(group);
  EXPECT_TRUE(
      StepUntil([&] { return group->hasFinishedNameIntro() && controller->hasFinishedAllActions(); }));
  controller->showHealthMeters();
  StepFrames(1);
  return group;
}

void Skirmish::TakeTurn(Enemy enemy) {
  // performAction returns how long to wait in seconds; the wait for finished actions covers what
  // is still running after that.
  StepSeconds(enemy->performAction());
  StepFrames(1);
  EXPECT_TRUE(StepUntil([&] { return enemy->hasFinishedAllActions(); }));
  enemy->resetCounters();
}

void Skirmish::Suffer(Enemy enemy, std::string attack, std::string animation) {
  // The enemy's first attack is overwritten in place and chosenEnemyAttack points into the list,
  // which must not be empty. One turn left means it strikes on this turn.
  CardStats::EnemyAttack& chosen = enemy->stats->enemyAttacks.front();
  chosen.name = std::move(attack);
  chosen.animation = std::move(animation);
  enemy->chosenEnemyAttack = &chosen;
  enemy->attackTurns = 1;
  TakeTurn(enemy);
}

std::string Skirmish::OnMeter(Enemy enemy, std::string_view label) {
  return enemy->healthObject->FindDescendant(label)->Get<Label>()->text;
}
