#include "online/surveys/survey_button.h"

#include "game/game.h"
#include "messaging/signals/online.h"
#include "online/surveys/survey_service.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/controls/button.h"

void UISurveyButton::OnEnable() {
  _button->clicked += {this, &UISurveyButton::OnClicked};
  isVisible.Subscribe(this, &UISurveyButton::OnVisibilityChanged, true);
}

void UISurveyButton::OnDisable() {
  _button->clicked -= {this, &UISurveyButton::OnClicked};
  isVisible.Unsubscribe(this, &UISurveyButton::OnVisibilityChanged);
}

void UISurveyButton::OnVisibilityChanged() {
  _canvasGroup->alpha = isVisible ? 1 : 0;
  _canvasGroup->takesTouches = isVisible;
}

bool SurveyButtonController::CanShow() const {
  return IsLive() && Vantu::Game::IsInternetAvailable && _surveyService->IsSurveyAvailable(surveyId);
}

void SurveyButtonController::OnEnable() {
  Framework::InjectServices(this);
  _button->Pressed += {this, &SurveyButtonController::OnPressed};
  _surveyService->Served += {this, &SurveyButtonController::Refresh};
  Refresh();
}

void SurveyButtonController::OnDisable() {
  _button->Pressed -= {this, &SurveyButtonController::OnPressed};
  if (_surveyService) _surveyService->Served -= {this, &SurveyButtonController::Refresh};
  _button->isVisible = false;
}

void SurveyButtonController::OnPressed() { Hub::Publish(Signals::RequestSurvey{surveyId}); }
