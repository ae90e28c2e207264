/*
 * Presents one queued survey reward at a time. Present fills and shows the dialog and waits for it
 * to close, while the panel follows the dialog's open state. Claiming and dismissing both close
 * it.
 */
#include "online/surveys/survey_reward_claim_dialog_controller.h"

#include "economy/rewards/survey_reward_claim_dialog_ui.h"
#include "platform/routines/waits.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/panels/fullscreen_panel.h"

void SurveyRewardClaimDialogController::OnWake() {
  Framework::InjectServices(this);
  _fullscreenPanel->ForceOffscreen();
}

void SurveyRewardClaimDialogController::OnEnable() {
  Listen(_dialog, &Orvia::Gifts::SurveyRewardClaimDialogUI::Claimed, [this] { Claim(); });
  Follow(_dialog->IsOpen(),
         [this](bool open) { open ? _fullscreenPanel->Enter() : _fullscreenPanel->Exit(); });
  Listen(_dialog->ModalDialog(), &ModalDialog::Dismissed, [this] { _dialog->Close(); });
}

Routine SurveyRewardClaimDialogController::Present(Services::Rewards::PendingReward reward) {
  _cachedReward = reward;
  _dialog->Setup(reward.contents);
  _dialog->Show();
  // The lambda keeps its own reference to the dialog, and the null test ends the wait if the
  // dialog is destroyed.
  co_await While([dialog = _dialog] { return dialog && dialog->IsOpen(); });
}

// Paid when the survey was done: the claim only takes it off the queue.
void SurveyRewardClaimDialogController::Claim() {
  // Emptied as it is passed on, so the same reward is not claimed twice.
  _rewardQueueService->ClaimReward(std::exchange(_cachedReward, {}));
  _dialog->Close();
}
