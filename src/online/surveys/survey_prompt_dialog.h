// Shows what a survey pays, and asks whether the player will take it.
#pragma once

#include "core/observables/properties.h"
#include "core/services/injection.h"
#include "messaging/records/reward_contents.h"
#include "ui/listening_component.h"

class Label;
class ModalDialog;
class ParticleSystem;

namespace Orvia::UI::Elements {
class ConfirmDialogUI;
}
namespace Services {
class ISurveyService;
}
namespace UI::Elements {
class PanelBackdropUI;
}
namespace Vantu::UI {
class FullscreenPanel;
}

class SurveyPromptDialogUI : public ListeningComponent {
 public:
  Ref<Label> _goldText;
  Ref<Orvia::UI::Elements::ConfirmDialogUI> _confirmDialog;
  Ref<Vantu::UI::FullscreenPanel> _panel;
  Ref<::ModalDialog> _modalDialog;
  Ref<ParticleSystem> _vfx;

  Framework::IntProperty gold;
  Event<> Confirmed;
  Event<> Cancelled;

  Ref<::ModalDialog> ModalDialog() const { return _modalDialog; }

  // Only the gold is shown.
  void Present(const RewardContents& rewards);
  void Show();
  void Hide();

 private:
  void OnEnable() override;
  void OnStart() override { Hide(); }
};

class SurveyPromptDialogController : public ListeningComponent {
 public:
  Ref<SurveyPromptDialogUI> _confirmDialog;
  Ref<UI::Elements::PanelBackdropUI> _backdrop;

  // False when the survey is not on offer.
  bool RequestSurvey(const std::string& surveyId);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnConfirmed();

  Ref<Services::ISurveyService> _surveyService;
  INJECTED_SERVICES(_surveyService)

  std::string _cachedSurveyId;  // What the prompt is about; empty for none.
};
