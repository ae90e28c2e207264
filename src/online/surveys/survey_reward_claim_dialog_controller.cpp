#include "online/surveys/survey_reward_claim_dialog_controller.h"

#include "economy/rewards/survey_reward_claim_dialog_ui.h"
#include "game/run.h"
#include "platform/math/scalars.h"
#include "platform/routines/waits.h"
#include "player/player.h"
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
  co_await While([dialog = _dialog] { return dialog && dialog->IsOpen(); });
}

void SurveyRewardClaimDialogController::Claim() {
  const Services::Rewards::PendingReward reward = std::exchange(_cachedReward, {});
  const auto [gold, redeals, lives] = reward.contents;

  Vantu::Player& player = Vantu::Game::Player();
  if (gold > 0) player.increaseGold(gold);
  if (redeals > 0) player.SetRedeals(Math::SaturatingAdd(player.Redeals(), redeals));
  if (lives > 0) player.IncreaseEnergy(lives);

  _rewardQueueService->ClaimReward(reward);
  _dialog->Close();
}
