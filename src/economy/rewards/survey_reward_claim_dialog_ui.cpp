/*
 * Shows the gold of a survey reward and passes on the player's confirmation. SetOpen changes the
 * observed flag, and its follower switches the effect, the touches and the modal entry together.
 */
#include "economy/rewards/survey_reward_claim_dialog_ui.h"

#include "core/extensions/text.h"
#include "platform/particles/particle_system.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/graphics/label.h"
#include "ui/dialogs/confirm_dialog_ui.h"
#include "ui/dialogs/modal_dialog.h"

namespace Orvia::Gifts {

bool SurveyRewardClaimDialogUI::IsInteractable() const { return _confirmDialog->isInteractable; }

void SurveyRewardClaimDialogUI::SetIsInteractable(bool interactable) {
  _confirmDialog->isInteractable = interactable;
}

void SurveyRewardClaimDialogUI::SetOpen(bool open) {
  // Opening also makes the confirm button usable again if it was locked through SetIsInteractable.
  SetIsInteractable(open);
  _isOpen = open;
}

void SurveyRewardClaimDialogUI::OnEnable() {
  Follow(_isOpen, [this](bool open) {
    open ? _vfx->Play() : _vfx->Stop();
    _canvasGroup->takesTouches = open;
    _modalDialog->IsOpen = open;
  });
  Follow(gold, [this](int amount) { _goldText->text = Extensions::FormatCoins(amount); });
  // Confirming does not close the dialog; whoever listens to Claimed has to do that.
  Listen(_confirmDialog, &UI::Elements::ConfirmDialogUI::Confirmed, [this] { Claimed(); });
}

}  // namespace Orvia::Gifts
