// Whether a creature's special power may be used, and what is recorded of each try.

#include <memory>
#include <utility>

#include "battle/encounter/objective_controller.h"
#include "board/game_board.h"
#include "game/run.h"
#include "game/scene.h"
#include "messaging/signals/battle.h"
#include "platform/scene/scene_object.h"
#include "player/player.h"
#include "team/card.h"
#include "team/specials/ui_power_selection_screen.h"

namespace Vantu {
namespace {

using States = UseSpecialPower::States;

constexpr int kPowerUpMagic = 10;

// A missing controller and a controller with no current objective both count as no fight.
bool IsFacingEnemies() {
  const Ref<ObjectiveController> encounters = Game::getObjectiveController();
  return encounters && encounters->getCurrentObjective();
}

// Too few cards for a meld are selected.
bool IsDiscarding() {
  const int selected = Game::Board()->selectedCardsInHandCount();
  return selected == 1 || selected == 2;
}

bool IsUnlocked(const CardStats& stats, int specialIndex) {
  return stats.currentLevel >= stats.getSpecialMoveAtIndex(specialIndex).unlockLevel;
}

// The checks run in order of precedence, and the first that matches is the reason reported.
// IsFacingEnemies has to come before the dying-enemy check, which dereferences the controller
// without testing it.
States WhyNot(const CardStats& stats, int specialIndex) {
  const Ref<GameBoard> board = Game::Board();
  if (UIPowerSelectionScreen::isVisible()) return States::InterruptingSpecial;
  if (!IsFacingEnemies()) return States::Walking;
  if (board->ENEMY_TURN) return States::EnemyTurn;
  if (!IsUnlocked(stats, specialIndex)) return States::Locked;
  if (Game::getObjectiveController()->enemyIsDying()) return States::EnemyDying;
  if (board->playerCanUseSpecials) return IsDiscarding() ? States::Discarding : States::None;
  return board->awaitingPlayerCardChoice() ? States::Blocked : States::PickingCards;
}

void Record(UseSpecialPower attempt, bool succeeded) {
  Hub::Publish(Signals::RecordUserAction(std::make_shared<UseSpecialPower>(std::move(attempt)), succeeded));
}

}  // namespace

// Adds 10, but increaseMagic caps the sum at getMaxMagic, so a special that costs 4 ends at 4.
void Card::fullyChargeSpecialPower() {
  stats.increaseMagic(kPowerUpMagic);
  if (powerFrameRT) powerFrameRT->SetActive(true);
}

// A press with one or two cards selected is dropped here, so it leaves no failed attempt on
// record.
void Card::OnPressed() {
  if (!IsDiscarding()) performSpecialMove();
}

void Card::performSpecialMove() {
  const Ref<GameBoard> board = Game::Board();
  const bool tutorialForbids = board->TUTORIAL_DISABLE_SPECIAL_MOVES || board->TUTORIAL_TOUCH_TEAM_DISABLED;
  // Blocked is what gets recorded when a tutorial flag forbids the move, since
  // canPerformSpecialMove is then not called and cannot overwrite it.
  States reason = States::Blocked;
  if (tutorialForbids || !canPerformSpecialMove(0, reason)) {
    Record(UseSpecialPower(this, reason), false);
    return;
  }
  board->clearPlayerHeldCards();
  board->showPowerDialogue(this);
}

bool Card::canPerformSpecialMove(int specialIndex, States& reason) const {
  // A card with no special has nothing to explain, whatever the moment.
  reason = stats.specialMoves.empty() ? States::Locked : WhyNot(stats, specialIndex);
  return reason == States::None;
}

void Card::useSpecialPower() { UIPowerSelectionScreen::instance->show(this); }

// Marks the special as used and announces it, after a shorter set of checks than WhyNot, which
// would refuse while the power screen is visible. A refusal here is not recorded.
bool Card::performSpecialMove(int specialIndex) {
  if (Game::Board()->TUTORIAL_DISABLE_SPECIAL_MOVES) return false;
  if (!IsFacingEnemies() || !IsUnlocked(stats, specialIndex)) return false;

  // Set before the signals go out, so that a handler finds hasPowerCharged already false.
  // ChargePower resets it.
  stats.consumed = true;
  Record(UseSpecialPower(this), true);
  Hub::Publish(Signals::PlayerUsedSpecial{&Game::Player(), this});
  return true;
}

}  // namespace Vantu
