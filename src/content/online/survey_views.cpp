// The map's survey button, the question it leads to, and the dialog that pays the reward.

#include "content/kit/screens.h"
#include "content/online/online_views.h"
#include "economy/rewards/survey_reward_claim_dialog_ui.h"
#include "online/online_settings.h"
#include "online/surveys/survey_button.h"
#include "online/surveys/survey_prompt_dialog.h"
#include "online/surveys/survey_reward_claim_dialog_controller.h"
#include "platform/particles/canvas_effect.h"
#include "platform/particles/particle_system.h"
#include "platform/widgets/canvas_group.h"
#include "ui/dialogs/confirm_dialog_ui.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/panels/fullscreen_panel.h"
#include "ui/panels/panel_backdrop_ui.h"

namespace {

// Builds the survey button, the prompt and the dialog for the reward. Each is a view that holds
// the widgets and a controller that is given the view. The prompt and the reward dialog both get
// their window from AddRewardWindow, which returns its parts in a RewardWindow, and each then
// copies those references into a view of its own type. The texts, the cross and the handling of
// the backdrop are where the two part ways.
constexpr Vec2 kWindowSize{490, 470};
// Used for both the plate and the sparkles, so that they share a centre wherever it is moved.
constexpr Spot kRewardSpot{Anchor::Bottom, {0, 190}, {280, 84}};

// What the two dialogs have in common: a window with a sparkling sum of gold above its button.
struct RewardWindow {
  Ref<Orvia::UI::Elements::ConfirmDialogUI> view;
  // Sits on the panel's own object, while the view is a window inside that panel.
  Ref<ModalDialog> modal;
  Ref<Label> gold;
  Ref<ParticleSystem> sparkles;
};

// The area is larger than the plate, 380 by 110 against 280 by 84, so sparkles also appear up to
// 50 beyond its sides. At 16 a second, living about 1.1 seconds, some 18 are alive at a time. They
// do not play on their own: the dialog gets the system as its _vfx and has to start it.
Ref<ParticleSystem> AddSparkles(Node parent) {
  const Node object = Kit::Group(parent, "Sparkles", kRewardSpot);
  const auto sparkles = object->Add<ParticleSystem>();
  sparkles->settings = {.sprite = Sprite::Find("shape_sparkle"),
                        .palette = {Palette::Gold, Palette::Candlelight},
                        .size = {14, 30},
                        .spin = {-60, 60},
                        .loop = true,
                        .playOnEnable = false,
                        .rate = 16,
                        .lifetime = {0.8f, 1.4f},
                        .area = {380, 110, 0},
                        .speed = {6, 20}};
  object->Add<CanvasEffect>();
  return sparkles;
}

RewardWindow AddRewardWindow(Ref<Vantu::UI::FullscreenPanel> panel, const Kit::ConfirmPlan& plan) {
  RewardWindow parts{.view = Kit::ConfirmView(panel->RootTransform(), "Window", plan),
                     .modal = panel->Object()->Add<ModalDialog>(false)};
  parts.view->_messageText->Object()->Place(Anchor::Top, {0, -142}, {410, 150});

  const Node window = parts.view->RootTransform();
  // Added before the plate, so that the plate and the sum lie over the sparkles.
  parts.sparkles = AddSparkles(window);
  const Node plate = Kit::Picture(window, "Reward", "panel_dark", kRewardSpot)->Object();
  // Left without text here, as the amount is for the dialog's view to fill in.
  parts.gold = Kit::Text(plate, "Gold", Style::Amount.Sized(44));
  return parts;
}

}  // namespace

void OnlineViews::AddSurveyButton(Node parent, const Spot& spot) {
  const auto button = Kit::RoundButton(parent, "SurveyButton", Tone::Buy, spot, "glyph_quill");
  const auto view = button->Object()->Add<UISurveyButton>();
  view->_button = button;
  // Starts transparent, so the button does not flash up before it is known whether a survey is on
  // offer.
  view->_canvasGroup = button->Object()->Add<CanvasGroup>(0);

  const auto controller = button->Object()->Add<SurveyButtonController>();
  // The same setting gives the survey service's offer its id, so the button and the offer match.
  controller->surveyId = OnlineSettings::Shipped().survey.id;
  controller->_button = view;
}

void OnlineViews::AddSurveyPrompt(Node canvas) {
  const auto panel = Kit::SlidingScreen(canvas, "SurveyPrompt");
  const RewardWindow window = AddRewardWindow(panel, {.size = kWindowSize,
                                                      .title = "SURVEY_TITLE",
                                                      .message = "SURVEY_MESSAGE",
                                                      .confirm = "SURVEY_CONFIRM"});

  const auto view = panel->Object()->Add<SurveyPromptDialogUI>();
  view->_panel = panel;
  view->_confirmDialog = window.view;
  view->_modalDialog = window.modal;
  view->_goldText = window.gold;
  view->_vfx = window.sparkles;

  const auto controller = panel->Object()->Add<SurveyPromptDialogController>();
  controller->_confirmDialog = view;
  // A node of this name has to be on the canvas by now, as the result of the search is used
  // without a test.
  controller->_backdrop = canvas->Find("SurveyPromptBackdrop")->Get<UI::Elements::PanelBackdropUI>();
}

Ref<SurveyRewardClaimDialogController> OnlineViews::AddSurveyClaimDialog(Node canvas) {
  // Opened from the reward panel, which does the dimming, so no backdrop is wired up here as it is
  // for the prompt.
  const auto panel = Kit::SlidingScreen(canvas, "SurveyReward", false);
  const RewardWindow window = AddRewardWindow(panel, {.size = kWindowSize,
                                                      .title = "SURVEY_REWARD_TITLE",
                                                      .message = "SURVEY_REWARD_MESSAGE",
                                                      .confirm = "SURVEY_REWARD_CLAIM"});
  // With the cross hidden, the claim button is the one left in the window. The test covers a
  // window that was built without a cross.
  if (const auto cross = window.view->_cancelButton) cross->Object()->SetActive(false);

  const auto view = panel->Object()->Add<Orvia::Gifts::SurveyRewardClaimDialogUI>();
  view->_confirmDialog = window.view;
  view->_modalDialog = window.modal;
  view->_goldText = window.gold;
  view->_vfx = window.sparkles;
  // The panel may already have a canvas group. Taking that one avoids two groups on the same
  // object.
  view->_canvasGroup = panel->Object()->GetOrAdd<CanvasGroup>();

  const auto controller = panel->Object()->Add<SurveyRewardClaimDialogController>();
  controller->_dialog = view;
  controller->_fullscreenPanel = panel;
  return controller;
}
