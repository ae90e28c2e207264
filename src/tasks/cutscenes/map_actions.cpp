/*
 * Starts something on the map or its screens on entry, then keeps the cutscene waiting until it is
 * over. The reveal and the walk learn of their end through a callback; the dialogue, the name
 * prompt and the reward look at the state of their screen on each call. No step here gives
 * movement back after HoldMap: that is left to the cutscene service, once the whole cutscene ends.
 */
#include "tasks/cutscenes/map_actions.h"

#include "economy/chests/ui_chest_inspector.h"
#include "game/localisation/localized_strings.h"
#include "game/scene.h"
#include "game/screens.h"
#include "map/village/rpg_map_controller.h"
#include "screens/name/ui_enter_name_dialog.h"
#include "tasks/dialogue/ui_character_dialogue.h"
#include "tasks/task_controller.h"
#include "tasks/village/task_object.h"

namespace Orvia::Cutscene::Actions {
namespace {

using namespace Vantu;

ExecutionStatus RunningWhile(bool busy) { return busy ? ExecutionStatus::Running : ExecutionStatus::Success; }

void HoldMap(bool blur) { Game::getMapController()->setMovementEnabled(false, blur); }

}  // namespace

void ChapterRevealAction::OnEnter() {
  // Set before the call, so that an OnDone arriving during it is not overwritten, and so that a
  // step entered again does not keep its old Success.
  _status = ExecutionStatus::Running;
  TaskController::instance->ChapterIntroSequence(statueName, fogName, {this, &ChapterRevealAction::OnDone});
}

void CutsceneDialogueAction::OnEnter() {
  HoldMap(/*blur=*/true);
  // The conversation is marked as open before this returns, so the first OnExecute already waits.
  // If one was under way, the step lasts until that one and the added lines are all done.
  UICharacterDialogue::instance->performSpeech(dialogueId);
}

ExecutionStatus CutsceneDialogueAction::OnExecute() { return RunningWhile(UICharacterDialogue::IsOpen()); }

void FollowOrviaToAction::OnEnter() {
  _completed = false;
  HoldMap(/*blur=*/false);
  TaskController::instance->FollowOrviaTo(_targetName, {this, &FollowOrviaToAction::OnArrived});
}

ExecutionStatus FollowOrviaToAction::OnExecute() { return RunningWhile(!_completed); }

void HideMapObject::OnEnter() {
  if (const auto task = _task.lock()) {
    if (const auto object = TaskObject::findTaskObjectWithTask(task->TaskName())) object->HideMapItems();
  }
  // Asked for even when the task is gone or has no object on the map.
  RPGMapController::needsShadowRefresh = true;
}

void PromptPlayerForNameAction::OnEnter() { TaskController::instance->openEnterNameDialog(); }

ExecutionStatus PromptPlayerForNameAction::OnExecute() {
  // Without a dialog instance the step counts as finished, so the cutscene goes on.
  return RunningWhile(UIEnterNameDialog::instance && UIEnterNameDialog::instance->isOpen);
}

std::string TaskRewardAction::GetRewardChestType() const {
  return TaskController::instance->rewardForTask(_task->TaskName());
}

// The chest was credited with the task; here it is only opened for the player to see.
void TaskRewardAction::OnEnter() {
  // Stays false when there is no chest to show, so that OnExecute succeeds at once, even if a gift
  // screen happens to be open.
  _rewarding = false;
  HoldMap(/*blur=*/true);

  std::optional<ClaimedChest> claimed = TaskController::instance->TakeRewardToShow(_task->TaskName());
  if (!claimed) return;
  Game::getUIChestInspector()->reveal(Localisation::LocalizedStrings::TASK_COMPLETE(), GetRewardChestType(),
                                      std::move(*claimed), /*skipIntro=*/false, /*showBadge=*/true);
  _rewarding = true;
}

ExecutionStatus TaskRewardAction::OnExecute() { return RunningWhile(_rewarding && Game::IsGiftScreenOpen()); }

}  // namespace Orvia::Cutscene::Actions
