/*
 * Holds the group being fought and passes questions about enemies on to it. A fight starts in
 * beginFreeRoamCombat; completeObjective then either makes the next queued group current or clears
 * the current one and, once the area has no combat left, finishes the level after a short delay.
 * Beside this, a factor between 0 and 1 moves on each update and the canvases' anchors follow it,
 * which slides the layout between the walk and the fight.
 */
#include "battle/encounter/objective_controller.h"

#include <algorithm>

#include "battle/encounter/objective_group.h"
#include "battle/enemy/objective_enemy.h"
#include "battle/sequence/quest_system.h"
#include "board/game_board.h"
#include "core/util/interpolate.h"
#include "core/util/progress.h"
#include "game/battle_screens.h"
#include "game/layout.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/areas/level_area_controller.h"
#include "map/walk/free_roam_controller.h"
#include "map/walk/path_controller.h"
#include "messaging/signals/battle.h"
#include "platform/input/input.h"
#include "platform/math/scalars.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "player/player.h"

namespace Vantu {
namespace {

constexpr int kStartingTurns = 30;

constexpr float kArrivalDelay = 1;
constexpr float kWalkOnDelay = 0.1f;
constexpr float kFinishDelay = 0.5f;

constexpr float kSecondsToFullscreen = 0.5f;
constexpr float kSecondsToBattleLayout = 0.65f;
constexpr float kShakeSeconds = 0.35f;
constexpr float kShakeSwings = 4;
// Of the screen's height, at a shake factor of 1.
constexpr float kShakeReach = 0.1f;

}  // namespace

void ObjectiveController::OnWake() {
  if (const auto camera = Camera::Main()) originalRect = camera->viewport;
  Game::setObjectiveController(this);
}

void ObjectiveController::OnStart() {
  Game::Player().onLevelStart();
  // Only the vertical span is replaced; the horizontal one stays as the camera's viewport had it
  // on waking. The battle view begins where the board ends, as a share of the canvas height: a
  // board half as high as the canvas gives 0.5.
  originalRect.min.y = Game::gameBoardHeightPixels() / Game::defaultCanvasHeight;
  originalRect.max.y = 1;
  StepFullscreenTransition();
  if (Game::QuestSystem().isPlayingQuest()) generateQuestObjectives();
}

void ObjectiveController::OnUpdate() {
  if (freeRoamCombat || Game::QuestSystem().isPlayingQuest()) {
    cameraShakeValue = Progress::Receded(cameraShakeValue, kShakeSeconds);
  }
  StepFullscreenTransition();
}

// A finger that lands on a window, a button or an enemy's own indicator is the interface's: the enemies
// behind it never hear of it.
void ObjectiveController::OnLateUpdate() {
  const Finger* finger = Input::FirstFingerDown();
  if (finger && !finger->onInterface && currentObjective) currentObjective->touchBegan({finger->position, 0});
}

// ---- The current group's enemies

void ObjectiveController::setSelectedEnemy(Ref<ObjectiveEnemy> enemy, bool playerSelected) {
  if (enemy && playerSelected) Game::playAudio(creatureTargetAudio);
  selectedEnemy = enemy;
}

Ref<ObjectiveEnemy> ObjectiveController::getSelectedOrBestEnemy() {
  return currentObjective ? currentObjective->getSelectedOrBestEnemy() : nullptr;
}

std::vector<Ref<ObjectiveEnemy>> ObjectiveController::getCurrentEnemies() const {
  return currentObjective ? currentObjective->getCurrentEnemies() : ObjectiveGroup::Enemies();
}

int ObjectiveController::getAttackableEnemiesCount() const {
  return currentObjective ? currentObjective->getAttackableEnemiesCount() : 0;
}

void ObjectiveController::refreshEstimatedHealth() {
  if (currentObjective) currentObjective->refreshEstimatedHealth();
}

// True when there are no enemies, as there is then nobody to wait for.
bool ObjectiveController::hasFinishedAllActions() const {
  return std::ranges::all_of(getCurrentEnemies(), &ObjectiveEnemy::hasFinishedAllActions);
}

// True as soon as one enemy in the list is no longer alive, and false for an empty list.
bool ObjectiveController::enemyIsDying() const {
  return !std::ranges::all_of(getCurrentEnemies(), &ObjectiveEnemy::IsAlive);
}

void ObjectiveController::hideHealthMeters() {
  for (const auto& enemy : getCurrentEnemies()) enemy->hideHealthMeters();
}

void ObjectiveController::showHealthMeters() {
  for (const auto& enemy : getCurrentEnemies()) {
    enemy->showHealthMeters();
    enemy->displayAttackName();
  }
}

// ---- From wave to wave

void ObjectiveController::generateQuestObjectives() { Game::Player().setStartingTurns(kStartingTurns); }

void ObjectiveController::SetCurrentObjective(Ref<ObjectiveGroup> group) {
  currentObjective = group;
  // The board is told of each change made here, the clearing to an empty group included, so that
  // the two agree on who is being fought.
  if (const auto board = Game::Board()) board->setCurrentObjective(group);
}

void ObjectiveController::beginFreeRoamCombat(Ref<ObjectiveGroup> group) {
  freeRoamCombat = true;
  setFullScreen(false);
  Game::Player().canTouchBoard = true;
  SetCurrentObjective(group);
  // Queued as well as made current: completeObjective removes the group from this list, and takes
  // the next one from its front.
  objectives.push_back(group);
  group->After(kArrivalDelay, {group, &ObjectiveGroup::playerArrived});
}

void ObjectiveController::endFreeRoamCombat() {
  freeRoamCombat = false;
  Game::Player().canTouchBoard = false;
  if (const auto board = Game::Board()) board->moveCardsToFormationPosition();
  After(kWalkOnDelay, {Game::getFreeRoamController(), &FreeRoamController::endFreeRoamCombat});
}

void ObjectiveController::completeObjective() {
  // A handle of its own, because currentObjective is replaced below and LevelCompleted still needs
  // the group that was finished.
  const Ref<ObjectiveGroup> completed = currentObjective;
  if (!completed) return;
  completed->playerLeaving();
  std::erase(objectives, completed);

  // With two groups begun, completing the first makes the second current and returns here, so
  // freeRoamCombat stays on and the layout does not change.
  if (!objectives.empty()) {
    SetCurrentObjective(objectives.front());
    After(kArrivalDelay, {currentObjective, &ObjectiveGroup::incomingPlayer});
    return;
  }

  // Cleared before the area is asked about, so that touches and enemy queries find no group while
  // the party walks on.
  SetCurrentObjective({});
  if (freeRoamCombat) endFreeRoamCombat();
  // The level goes on while the area has combat left. Without an area controller, the first time
  // that the list runs empty ends it.
  if (LevelAreaController::instance && !LevelAreaController::instance->completedAllCombat()) return;

  LevelCompleted(completed);
  if (const auto walk = Game::getFreeRoamController()) walk->setMovementEnabled(false, true);
  After(kFinishDelay, {this, &ObjectiveController::finishLevel});
}

void ObjectiveController::finishLevel() {
  Game::QuestSystem().setQuestInProgress(false);
  if (const auto walk = Game::getFreeRoamController()) walk->stopNavigating();
  onFinishLevelCC();
}

void ObjectiveController::onFinishLevelCC() {
  Game::Player().IncreaseEnergy(1);
  if (!Game::Player().bossBattleCardUnlock.empty()) {
    BattleScreens::ShowNewCardUnlock();
  } else {
    BattleScreens::ShowVictory();
  }
}

// ---- The layout

void ObjectiveController::setFullScreen(bool fullscreen, bool /*includingAvatars*/) {
  fullscreenMode = fullscreen;
  Hub::Publish(Signals::FullscreenModeToggled{fullscreen});
}

float ObjectiveController::cameraShakeFactor() const {
  // As the value falls from 1 to 0 the sine makes four whole swings, and the factor of the value
  // itself makes them die away. At 0.9375 the sine is -1 and the result about 0.47; at 1 and at 0
  // it is nil, so a shake starts and ends without a jump.
  return -std::sin(cameraShakeValue * kShakeSwings * 2 * Math::kPi) * 0.5f * cameraShakeValue;
}

void ObjectiveController::StepFullscreenTransition() {
  if (!GameBoard::CardCanvas) return;

  if (fullscreenMode) {
    // The delay runs down only in this mode, and holds back only the opening of the walking view;
    // the return to the battle layout starts at once.
    fullscreenDelay -= Time::Delta();
    if (fullscreenDelay <= 0) fullscreenFactor = Progress::Advanced(fullscreenFactor, kSecondsToFullscreen);
  } else if (fullscreenFactor > 0) {
    fullscreenFactor = Progress::Receded(fullscreenFactor, kSecondsToBattleLayout);
    // Reached only on the step that lands on exactly 0. After that the branch is no longer
    // entered, so the HUD is shown once for each return to the battle layout.
    if (fullscreenFactor == 0) Game::Player().showHUD();
  }
  ApplyLayout();
}

// Only the lower edges move: the team and the hand ride up and down with them.
void ObjectiveController::ApplyLayout() const {
  // A factor of 0 gives the battle view's lower corner, and 1 the walking view's, a tenth of the
  // height below the screen. The easing is quadratic, so a factor of 0.5 is only a quarter of the
  // way.
  Vec2 corner =
      Math::Lerp(originalRect.min, fullscreenRect.min, Interpolate::easeInQuad(0, 1, fullscreenFactor));
  // The shake factor stays within a half either way, so the edges stray by at most 0.05 of the
  // height.
  corner.y -= cameraShakeFactor() * kShakeReach;

  if (const Node team = GameBoard::CharactersCanvasWrapper) team->SetAnchors(corner, team->AnchorMax());
  for (const Node wrapper : {GameBoard::CardsInHandWrapper, GameBoard::CharacterAvatarWrapper}) {
    if (wrapper) wrapper->SetAnchors({0, corner.y}, Anchor::TopRight);
  }
}

void ObjectiveController::dealCardFromDeck() { Game::Player().dealCardFromDeck(); }

void ObjectiveController::setPlayButtonPressed() { Game::Board()->setAttackButtonPressed(); }

Ref<PathController> Game::getPathController() {
  // The path controller is looked up on the objective controller's own object, so without the one
  // there is no other.
  return objectiveController ? objectiveController->Object()->Get<PathController>() : nullptr;
}

}  // namespace Vantu
