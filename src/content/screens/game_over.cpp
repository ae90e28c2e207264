// The windows that follow a defeat.
#include "board/widgets/game_over_widgets.h"
#include "content/kit/screens.h"
#include "platform/scene/resources.h"
#include "platform/widgets/widgets.h"
#include "screens/battle/ui_panel_game_over.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/dialogs/ui_confirm_dialog.h"

using Vantu::UIPanel_GameOver;

namespace {

// The window comes back inactive, so it stays unseen until something that holds a reference to it
// switches it on. Children can still be added to it meanwhile, as both callers do.
Kit::DialogParts AddWindow(Node root, const Kit::DialogPlan& plan) {
  const auto parts = Kit::Dialog(root, plan);
  parts.window->Add<CanvasGroup>();
  parts.window->SetActive(false);
  return parts;
}

// Icon and caption are settled here, so only the amount label is returned for the caller to keep.
// `x` is the sideways offset from the anchor: slots 196 wide at -106 and 106 leave a gap of 212 -
// 196 = 16 between them.
Ref<Label> AddReward(Node window, std::string name, float x, std::string_view icon, std::string_view term) {
  const Node slot =
      Kit::Picture(window, std::move(name), "panel_inset", {Anchor::Bottom, {x, 292}, {196, 124}})->Object();
  Kit::Picture(slot, "Icon", icon, {.at = {-52, 16}, .size = {68, 68}});
  Kit::Caption(slot, "Name", Style::Body.Sized(24), {Anchor::Bottom, {0, 24}, {180, 32}}, term);
  return Kit::Text(slot, "Amount", Style::Heading.Sized(40), {.at = {38, 16}, .size = {108, 56}});
}

// Health, redeals and price get no figures here. Their labels go to the `UIPanel_GameOverContinue`
// on the window, while the clicks go to the panel itself.
void AddContinueWindow(Node root, Ref<UIPanel_GameOver> panel) {
  const Node window =
      AddWindow(root, {.name = "Continue", .size = {490, 660}, .at = {0, -24}, .title = "GAME_OVER_TITLE"})
          .window;
  Kit::Picture(window, "Picture", "defeat_candle", {Anchor::Top, {0, -130}});
  Kit::Caption(window, "Message", Style::Body.Sized(26), {Anchor::Top, {0, -254}, {420, 84}},
               "GAME_OVER_OFFER");

  const auto offer = window->Add<UIPanel_GameOverContinue>();
  offer->_healthLabelText = AddReward(window, "Health", -106, "heart", "GAME_OVER_HEALTH");
  offer->_redealLabelText = AddReward(window, "Redeals", 106, "redeal", "GAME_OVER_REDEALS");

  // Made without a term, unlike the button below it, because its label is kept for the cost.
  const auto pay = Kit::TextButton(window, "Pay", Tone::Confirm, {Anchor::Bottom, {0, 168}, {400, 92}});
  // The trailing `false` is the argument that `continueSpendDiamonds` receives with the click.
  pay.button->OnClick(panel, &UIPanel_GameOver::continueSpendDiamonds, false);
  offer->_costLabelText = pay.label;
  Kit::TextButton(window, "Decline", Tone::Quiet, {Anchor::Bottom, {0, 76}, {250, 76}}, "GAME_OVER_GIVE_UP")
      .button->OnClick(panel, &UIPanel_GameOver::closeNoContinue);

  panel->continuePanelRT = window;
  panel->_continuePanel = offer;
}

// The texts are fixed terms with no figures to fill in, so the panel is given the window's node
// and no further component.
void AddRetryWindow(Node root, Ref<UIPanel_GameOver> panel) {
  const Node window = AddWindow(root, {.name = "Retry", .size = {490, 530}, .title = "RETRY_TITLE"}).window;
  Kit::Picture(window, "Picture", "defeat_book", {Anchor::Top, {0, -130}});
  Kit::Caption(window, "Message", Style::Body.Sized(26), {Anchor::Top, {0, -256}, {420, 84}},
               "RETRY_MESSAGE");
  Kit::TextButton(window, "TryAgain", Tone::Confirm, {Anchor::Bottom, {0, 168}, {330, 92}}, "RETRY_CONFIRM")
      .button->OnClick(panel, &UIPanel_GameOver::retryBattle);
  Kit::TextButton(window, "GoHome", Tone::Quiet, {Anchor::Bottom, {0, 76}, {250, 76}}, "RETRY_QUIT")
      .button->OnClick(panel, &UIPanel_GameOver::closeNoRetry);
  panel->retryPanelRT = window;
}

// Unlike the other two, this window does not pass through `AddWindow`. Its components form a chain
// on one object: the controller holds the warning, and the warning holds the confirm dialog and
// the gold counter's value.
void AddAbandonWarning(Node root, Ref<UIPanel_GameOver> panel) {
  const auto dialog = Kit::ConfirmDialog(root, "Abandon",
                                         {.size = {500, 420},
                                          .title = "ABANDON_TITLE",
                                          .message = "ABANDON_MESSAGE",
                                          .confirm = "GAME_OVER_GIVE_UP",
                                          .tone = Tone::Danger,
                                          .cancel = "ABANDON_CANCEL"});
  dialog->_messageText->Object()->Stretch({40, 220}, {40, 60});

  const auto warning = dialog->Object()->Add<UIAbandonBattleConfirmDialog>();
  warning->_dialog = dialog;
  warning->_counterText =
      Kit::Counter(dialog->_rootTransform, "Gold", "coin", {Anchor::Bottom, {10, 178}, {180, 54}}).value;
  dialog->Object()->Add<Vantu::AbandonBattleConfirmDialogController>()->_dialog = warning;
  panel->_confirmAbandonPanel = dialog;
  panel->_confirmAbandonDialog = warning;
}

// The panel is made first because the three builders below write their results into it. The layer
// must bring its own Canvas, which is fetched here and not added. The scrim starts at zero opacity
// and goes in before the windows, so that it lies behind them.
void BuildGameOver(Node layer) {
  const auto panel = layer->Add<UIPanel_GameOver>();
  panel->_canvas = layer->Get<Canvas>();
  panel->_modalDialog = layer->Add<ModalDialog>(false);
  panel->darkBG = Kit::Scrim(layer, 0);
  AddContinueWindow(layer, panel);
  AddRetryWindow(layer, panel);
  AddAbandonWarning(layer, panel);
}

const ContentRegistration kGameOver([] { Kit::AddToMasterLayer(MasterLayer::GameOver, BuildGameOver); });

}  // namespace
