// The button that offers a survey, for as long as there is one to offer.
#pragma once

#include "core/observables/properties.h"
#include "core/services/injection.h"
#include "ui/listening_component.h"

class Button;
class CanvasGroup;

namespace Services {
class ISurveyService;
}

// The view alone: it follows isVisible and passes presses on, and leaves every decision to the
// controller.
class UISurveyButton : public ListeningComponent {
 public:
  Ref<CanvasGroup> _canvasGroup;
  Ref<Button> _button;

  Framework::BoolProperty isVisible;
  Event<> Pressed;

 private:
  void OnEnable() override;
};

class SurveyButtonController : public ListeningComponent {
 public:
  // Must match both a survey in the remote list and one the service holds, or the button stays
  // hidden.
  std::string surveyId;
  Ref<UISurveyButton> _button;

  bool CanShow() const;

 private:
  void OnEnable() override;
  void OnStart() override { Refresh(); }
  // Asked again each update, since the connection and battle index can change without an event
  // here.
  void OnUpdate() override { Refresh(); }
  void OnDisable() override;
  void Refresh() { _button->isVisible = CanShow(); }

  Ref<Services::ISurveyService> _surveyService;
  INJECTED_SERVICES(_surveyService)
};
