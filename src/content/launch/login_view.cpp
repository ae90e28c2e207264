/*
 * Puts the play and link buttons, the login method icon and the account dialog on the canvas, then
 * hands the screen and the dialog to a StartScreenController. The parts are built first because
 * the controller is only given references to them. What happens at a tap is left to the components
 * that hold the buttons.
 */
#include "content/launch/login_view.h"

#include "content/kit/kit.h"
#include "content/online/online_features.h"
#include "content/online/online_views.h"
#include "online/start_screen/login_play_button.h"
#include "online/start_screen/start_screen_controller.h"
#include "platform/widgets/canvas_group.h"
#include "screens/start/ui_login_screen.h"
#include "ui/buttons/ui_optional_button.h"

namespace {

Ref<LoginPlayButton> AddPlayButton(Node view) {
  // No term is given, because the label is handed to LoginPlayButton as its text box.
  const auto parts =
      Kit::TextButton(view, "PlayButton", Tone::Confirm, {Anchor::Bottom, {0, 112}, {350, 88}});
  parts.label->style = Style::Action.Sized(40).text;

  const auto play = parts.object->Add<LoginPlayButton>();
  // Opacity 0 keeps the button out of sight until something raises it. The link button and the
  // view around them have groups of their own, so a button shows only when both its group and the
  // view's are up.
  play->_canvasGroup = parts.object->Add<CanvasGroup>(0);
  play->_button = parts.button;
  play->_textbox = parts.label;
  return play;
}

Ref<UIOptionalButton> AddLinkButton(Node view) {
  const auto parts =
      Kit::TextButton(view, "LinkButton", Tone::Quiet, {Anchor::Bottom, {0, 38}, {250, 56}}, "LAUNCH_LINK");
  parts.label->style = Style::Action.Sized(23).text;

  const auto link = parts.object->Add<UIOptionalButton>();
  link->_canvasGroup = parts.object->Add<CanvasGroup>(0);
  link->_button = parts.button;
  return link;
}

Ref<UILoginScreen> AddButtons(Node canvas) {
  const Node view = Kit::Group(canvas, "LoginScreen");
  const auto screen = view->Add<UILoginScreen>();
  screen->_canvasGroup = view->Add<CanvasGroup>(0);
  screen->_playButton = AddPlayButton(view);
  screen->_linkButton = AddLinkButton(view);
  return screen;
}

}  // namespace

void AddLoginView(Node canvas) {
  const auto loginScreen = AddButtons(canvas);
  OnlineViews::AddLoginMethodIcon(canvas, {Anchor::BottomRight, {-44, 44}, {52, 52}});
  const auto linkDialog = OnlineViews::AddLinkAccountDialog(canvas);

  const auto controller = canvas->AddChild("StartScreenController")->Add<StartScreenController>();
  controller->loginScreen = loginScreen;
  controller->_linkAccountDialog = linkDialog;
  controller->_startDelay = 0.2f;
  controller->_facebookLogin = FeatureFlag::Load(OnlineFeatures::kLinkedAccounts);
  controller->_skipLoginForNewPlayers = FeatureFlag::Load(OnlineFeatures::kSkipLoginForNewPlayers);
}
