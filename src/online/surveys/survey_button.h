// The button that offers a survey, for as long as there is one to offer.
#pragma once

#include "core/observables/properties.h"
#include "core/services/injection.h"

class Button;
class CanvasGroup;

namespace Services {
class ISurveyService;
}

class UISurveyButton : public Component {
 public:
  Ref<CanvasGroup> _canvasGroup;
  Ref<Button> _button;

  Framework::BoolProperty isVisible;
  Event<> Pressed;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnClicked() { Pressed(); }
  void OnVisibilityChanged();
};

class SurveyButtonController : public Component {
 public:
  std::string surveyId;
  Ref<UISurveyButton> _button;

  bool CanShow() const;

 private:
  void OnEnable() override;
  void OnStart() override { Refresh(); }
  void OnUpdate() override { Refresh(); }
  void OnDisable() override;
  void Refresh() { _button->isVisible = CanShow(); }
  void OnPressed();

  Ref<Services::ISurveyService> _surveyService;
  INJECTED_SERVICES(_surveyService)
};
