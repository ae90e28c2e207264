/*
 * Shows a button while its survey can be taken, and turns a press into a RequestSurvey signal. The
 * controller writes isVisible, and the button follows it.
 */
#include "online/surveys/survey_button.h"

#include "game/run.h"
#include "messaging/signals/online.h"
#include "online/surveys/survey_service.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/controls/button.h"

void UISurveyButton::OnEnable() {
  Listen(_button, &Button::clicked, [this] { Pressed(); });
  Follow(isVisible, [this](bool visible) {
    _canvasGroup->alpha = visible ? 1 : 0;
    // Alpha alone would leave an unseen button that still catches touches.
    _canvasGroup->takesTouches = visible;
  });
}

bool SurveyButtonController::CanShow() const {
  return IsLive() && Vantu::Game::IsInternetAvailable && _surveyService->IsSurveyAvailable(surveyId);
}

void SurveyButtonController::OnEnable() {
  Framework::InjectServices(this);
  Listen(_button, &UISurveyButton::Pressed, [this] { Hub::Publish(Signals::RequestSurvey{surveyId}); });
  Listen(_surveyService, &Services::ISurveyService::Served, [this] { Refresh(); });
  Refresh();
}

void SurveyButtonController::OnDisable() {
  ListeningComponent::OnDisable();
  // No update runs while disabled, so the button would otherwise stay as last shown.
  _button->isVisible = false;
}
