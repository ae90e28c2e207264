#include "content/launch/login_view.h"

#include "content/kit/kit.h"
#include "content/online/online_features.h"
#include "online/link_buttons/facebook_login_button.h"
#include "online/link_buttons/facebook_login_button_controller.h"
#include "online/start_screen/login_play_button.h"
#include "online/start_screen/start_screen_controller.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/canvas_group.h"
#include "screens/start/ui_login_screen.h"
#include "ui/buttons/ui_optional_button.h"
#include "ui/canvas/ui_canvas_panel.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/dialogs/ui_confirm_dialog.h"

namespace {

using Authentication::AuthMethods;

Ref<LoginPlayButton> AddPlayButton(Node view) {
  const auto parts =
      Kit::TextButton(view, "PlayButton", Tone::Confirm, {Anchor::Bottom, {0, 134}, {290, 100}});
  parts.label->style = Style::Action.Sized(44).text;

  const auto play = parts.object->Add<LoginPlayButton>();
  play->_canvasGroup = parts.object->Add<CanvasGroup>(0);
  play->_button = parts.button;
  play->_textbox = parts.label;
  return play;
}

Ref<UIOptionalButton> AddLinkButton(Node view) {
  const auto parts =
      Kit::TextButton(view, "LinkButton", Tone::Quiet, {Anchor::Bottom, {0, 50}, {250, 62}}, "LAUNCH_LINK");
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

void AddAccountButton(Node buttons, AuthMethods method, float y, std::string term) {
  const Spot spot{Anchor::Bottom, {0, y}, {380, 84}};
  const auto parts = Kit::TextButton(buttons, std::string(EnumName(method)), Tone::Choice, spot);

  const auto button = parts.object->Add<FacebookLoginButton>();
  button->_authMethod = method;
  button->_button = parts.button;
  button->_textbox = parts.label;
  button->_buttonImage = parts.object->Get<Image>();
  button->_linkedSprite = button->_unlinkedSprite = button->_buttonImage->sprite;
  button->_canvasGroup = parts.object->Add<CanvasGroup>();

  const auto controller = buttons->AddChild("Controller")->Add<FacebookLoginButtonController>();
  controller->_facebookButton = button;
  controller->_facebookLogin = FeatureFlag::Load(OnlineFeatures::kLinkedAccounts);
  controller->_supportDisconnect = false;
  controller->unlinkedTerm = std::move(term);
}

Ref<UILinkAccountDialog> AddLinkDialog(Node canvas) {
  const Node root = Kit::Group(canvas, "LinkAccountDialog");
  root->Add<Canvas>();
  root->Add<CanvasGroup>(0);
  Kit::Scrim(root);
  const auto parts = Kit::Dialog(root, {.size = {470, 440}, .title = "LAUNCH_LINK", .closable = true});

  const auto confirm = root->Add<UIConfirmDialog>();
  confirm->_canvas = root->Add<UICanvasPanel>();
  confirm->_modalDialog = root->Add<ModalDialog>(false);
  confirm->_rootTransform = parts.window;
  confirm->_titleText = parts.title;
  confirm->_messageText = Kit::Caption(parts.window, "Message", Style::Body,
                                       {Anchor::Top, {0, -130}, {390, 140}}, "LAUNCH_LINK_MESSAGE");
  confirm->_cancelButton = parts.close;

  const auto dialog = root->Add<UILinkAccountDialog>();
  dialog->_confirmDialog = confirm;
  dialog->_loginButtons = Kit::Group(parts.window, "LoginButtons");
  AddAccountButton(dialog->_loginButtons, AuthMethods::Facebook, 180, "CONNECT_FACEBOOK");
  AddAccountButton(dialog->_loginButtons, AuthMethods::Apple, 86, "LAUNCH_LINK_APPLE");
  return dialog;
}

}  // namespace

void AddLoginView(Node canvas) {
  const auto loginScreen = AddButtons(canvas);
  const auto linkDialog = AddLinkDialog(canvas);

  const auto controller = canvas->AddChild("StartScreenController")->Add<StartScreenController>();
  controller->loginScreen = loginScreen;
  controller->_linkAccountDialog = linkDialog;
  controller->_startDelay = 0.2f;
  controller->_facebookLogin = FeatureFlag::Load(OnlineFeatures::kLinkedAccounts);
  controller->_skipLoginForNewPlayers = FeatureFlag::Load(OnlineFeatures::kSkipLoginForNewPlayers);
}
