/*
 * Takes rewards from the queue service and shows them over a dimmed map. A reward can arrive by
 * the Queued event or by the check on each update, and both ask CanPresent first. While isVisible
 * is set that answer is no, which keeps a second reward waiting until the first is done.
 */
#include "economy/rewards/reward_panel_controller.h"

#include "economy/hold_map_still.h"
#include "game/scene.h"
#include "map/village/rpg_map_forced_popups.h"
#include "online/surveys/survey_reward_claim_dialog_controller.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/canvas_group.h"
#include "tasks/dialogue/ui_character_dialogue.h"

namespace Orvia::Rewards {

void RewardPanelController::OnWake() {
  // The service has to be there before OnEnable listens to it.
  Framework::InjectServices(this);
  _backgroundCanvasGroup->alpha = 0;
}

void RewardPanelController::OnEnable() {
  Follow(isVisible, [this](bool visible) {
    _backgroundCanvasGroup->takesTouches = visible;
    // Stops a fade still under way, so the old one does not pull against the new.
    Tweens::Kill(_backgroundCanvasGroup);
    Tweens::Fade(_backgroundCanvasGroup, visible ? 1 : 0, 1);
  });
  Listen(_rewardQueueService, &::Services::Gifts::IRewardQueueService::Queued,
         [this](const PendingReward& reward) {
           if (CanPresent()) PresentReward(reward);
         });
}

void RewardPanelController::OnUpdate() {
  PendingReward reward;
  // NextReward leaves the reward in the queue, so one that cannot be shown yet is tried again on
  // the next update.
  if (_rewardQueueService->NextReward(reward) && CanPresent()) PresentReward(reward);
}

bool RewardPanelController::CanPresent() const {
  return Vantu::RPGMapForcedPopups::Initialised() && !isVisible && !Vantu::UICharacterDialogue::IsOpen();
}

void RewardPanelController::PresentReward(PendingReward reward, Action onDone) {
  _presentRoutine.Stop();
  _presentRoutine = StartRoutine(PresentRewardRoutine(reward, std::move(onDone)));
}

Routine RewardPanelController::PresentRewardRoutine(PendingReward reward, Action onDone) {
  isVisible = true;
  ToggleHud(false);
  if (reward.format == ::Services::Rewards::RewardsFormats::Survey) {
    co_await _surveyRewardDialog->Present(reward);
  } else {
    // No dialog could claim it, and it would hold up the queue for ever.
    _rewardQueueService->ClaimReward(reward);
  }
  // Cleared after the dialog has finished; any sooner, and the next update could present the same
  // reward again.
  isVisible = false;
  ToggleHud(true);
  onDone();
}

void RewardPanelController::ToggleHud(bool enable) {
  Vantu::HoldMapStill(!enable);
  if (const auto map = Vantu::Game::getMapController()) map->ToggleRpgHud(enable);
}

}  // namespace Orvia::Rewards
