/*
 * Asks the player whether to take a survey and shows the gold it pays. A RequestSurvey signal or a
 * direct call makes the controller check the offer, remember its id and present the dialog.
 * Confirming passes the id to the survey service; cancelling or dismissing only hides the dialog.
 * The open state set by Show and Hide also stops and restarts movement on the map.
 */
#include "online/surveys/survey_prompt_dialog.h"

#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "core/extensions/text.h"
#include "core/logging/channel_logger.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/village/rpg_map_controller.h"
#include "messaging/signals/online.h"
#include "online/surveys/survey_service.h"
#include "platform/particles/particle_system.h"
#include "platform/widgets/graphics/label.h"
#include "ui/dialogs/confirm_dialog_ui.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/panels/fullscreen_panel.h"
#include "ui/panels/panel_backdrop_ui.h"

namespace {

using Orvia::UI::Elements::ConfirmDialogUI;

const Framework::ChannelLogger logger("Survey");

// Called with the dialog's open state. Scenes without a map controller are left alone, and the HUD
// is asked for only on closing.
void HoldMapWhile(bool open) {
  const auto map = Vantu::Game::getMapController();
  if (!map) return;
  if (!open) map->showHUD();
  map->setMovementEnabled(!open, open);
}

}  // namespace

void SurveyPromptDialogUI::OnEnable() {
  // The inner dialog's events are raised again as this class's own, so the controller need not
  // know ConfirmDialogUI.
  Listen(_confirmDialog, &ConfirmDialogUI::Confirmed, [this] { Confirmed(); });
  Listen(_confirmDialog, &ConfirmDialogUI::Cancelled, [this] { Cancelled(); });
  Follow(gold, [this](int amount) { _goldText->text = Extensions::FormatCoins(amount); });
}

void SurveyPromptDialogUI::Present(const RewardContents& rewards) {
  // Set before showing, so that the label, which follows gold, is right when the panel comes in.
  gold = rewards.gold;
  Show();
}

void SurveyPromptDialogUI::Show() {
  _panel->Enter();
  _modalDialog->IsOpen = true;
  _vfx->Play();
}

void SurveyPromptDialogUI::Hide() {
  _panel->Exit();
  _modalDialog->IsOpen = false;
  _vfx->Stop();
}

void SurveyPromptDialogController::OnEnable() {
  Framework::InjectServices(this);
  Hub::Subscribe<Signals::RequestSurvey>(
      this, [this](const Signals::RequestSurvey& request) { RequestSurvey(request.surveyId); });

  // Every way of backing out shares this. The cached id stays behind, and the next request
  // overwrites it.
  const auto hide = [this] { _confirmDialog->Hide(); };
  Listen(_confirmDialog, &SurveyPromptDialogUI::Confirmed, [this] { OnConfirmed(); });
  Listen(_confirmDialog, &SurveyPromptDialogUI::Cancelled, hide);
  Listen(_confirmDialog->ModalDialog(), &ModalDialog::Dismissed, hide);
  Listen(_backdrop, &UI::Elements::PanelBackdropUI::Dismissed, hide);
  Follow(_confirmDialog->ModalDialog()->IsOpen, &HoldMapWhile);
}

void SurveyPromptDialogController::OnDisable() {
  ListeningComponent::OnDisable();
  Hub::UnsubscribeAll(this);
}

// The check comes before any change, so a refused request leaves a prompt that is already open,
// and its id, as they were.
bool SurveyPromptDialogController::RequestSurvey(const std::string& surveyId) {
  if (!_surveyService->IsSurveyAvailable(surveyId)) {
    logger.Warn("Survey `{}` is unavailable.", surveyId);
    return false;
  }
  _cachedSurveyId = surveyId;
  _confirmDialog->Present(_surveyService->GetRewardForSurvey(surveyId));
  // Tracked after the refusal above, so only prompts that were presented are counted.
  Vantu::Game::Analytics()->TrackEvent(Analytics::Events::SurveyShow(surveyId));
  return true;
}

void SurveyPromptDialogController::OnConfirmed() {
  // Asked a second time because the offer can lapse while the prompt is open, for example when new
  // remote configuration arrives.
  if (!_surveyService->IsSurveyAvailable(_cachedSurveyId))
    return logger.Error("Unable to show survey. No Id cached.");
  // The id is taken out of the cache as it is handed over, so a repeated confirmation cannot
  // request the same survey again.
  _surveyService->RequestSurvey(std::exchange(_cachedSurveyId, {}));
  _confirmDialog->Hide();
}
