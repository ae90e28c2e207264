// The dialogs that link and unlink an account.

#include "content/kit/screens.h"
#include "content/online/online_features.h"
#include "content/online/online_views.h"
#include "online/link_buttons/facebook_login_button.h"
#include "online/link_buttons/facebook_login_button_controller.h"
#include "online/link_buttons/link_button_companions.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/controls/button.h"
#include "screens/start/ui_login_screen.h"
#include "ui/dialogs/ui_confirm_dialog.h"
#include "ui/panels/sliding_hud.h"

namespace {

using Authentication::AuthMethods;

// Builds the dialog for linking an account, the button that opens it and the emblem of the login
// method. AddAccountButton is the outermost step: it has AddLinkAccountDialog make the window,
// which in turn makes one unlink question and two link buttons that share it. Each link button
// pairs a view, which holds the widgets and sprites, with a controller, which holds the feature
// flag, the question and the text to show. The order in which the link buttons are added matters,
// as the account button follows the first of them.
constexpr Vec2 kLinkButtonSize{400, 88};
// Far enough to the left to leave the widest screen from anywhere on it.
constexpr Vec2 kAccountButtonHiddenBy{-760, 0};

// All that differs between the link buttons. The name becomes the name of the node, and the term
// is handed to the controller.
struct SocialNetwork {
  AuthMethods method;
  const char* name;
  const char* icon;
  const char* term;
};
constexpr SocialNetwork kFacebook{AuthMethods::Facebook, "Facebook", "social_facebook_mono",
                                  "CONNECT_FACEBOOK"};
constexpr SocialNetwork kApple{AuthMethods::Apple, "Apple", "social_apple_mono", "CONNECT_APPLE"};

Ref<UIConfirmDialog> AddUnlinkQuestion(Node canvas) {
  const auto dialog = Kit::ConfirmDialog(canvas, "UnlinkDialog",
                                         {.title = "UNLINK_TITLE",
                                          .message = "UNLINK_MESSAGE",
                                          .confirm = "UNLINK_CONFIRM",
                                          .tone = Tone::Danger});
  dialog->Object()->Add<FacebookDisconnectDialog>()->_quitConfirmDialog = dialog;
  return dialog;
}

// The height y is measured from the bottom of the parent. At 98 and 196 the buttons, 88 high,
// cover 54 to 142 and 152 to 240, with a gap of 10.
void AddLinkButton(Node parent, const SocialNetwork& network, float y, Ref<UIConfirmDialog> unlinkQuestion) {
  const auto parts =
      Kit::TextButton(parent, network.name, Tone::Choice, {Anchor::Bottom, {0, y}, kLinkButtonSize});
  // The icon covers 21 to 75 from the left, so the label starts at 76 to stay clear of it.
  parts.label->Object()->Stretch({76, 18}, {18, 6});
  Kit::Picture(parts.object, "Icon", network.icon, {Anchor::Left, {48, 5}, {54, 54}});

  // The same component serves both networks, whatever its name says. The method set below tells
  // them apart.
  const auto view = parts.object->Add<FacebookLoginButton>();
  view->_authMethod = network.method;
  view->_button = parts.button;
  view->_textbox = parts.label;
  view->_canvasGroup = parts.object->Add<CanvasGroup>();
  view->_buttonImage = parts.object->Get<Image>();
  // The look that the tone gave the button is kept as the unlinked one, so this has to be read
  // before anything changes the sprite.
  view->_unlinkedSprite = view->_buttonImage->sprite;
  view->_linkedSprite = Sprite::Find("button_rose");

  const auto controller = parts.object->Add<FacebookLoginButtonController>();
  controller->_facebookButton = view;
  controller->_facebookLogin = FeatureFlag::Load(OnlineFeatures::kLinkedAccounts);
  controller->_quitConfirmDialog = unlinkQuestion;
  controller->unlinkedTerm = network.term;
}

}  // namespace

Ref<UILinkAccountDialog> OnlineViews::AddLinkAccountDialog(Node canvas) {
  const auto window =
      Kit::ConfirmDialog(canvas, "LinkAccountDialog",
                         {.size = {490, 476}, .title = "LAUNCH_LINK", .message = "LAUNCH_LINK_MESSAGE"});
  // The link buttons take the place of a confirm button. It is hidden rather than removed, so the
  // window's reference to it stays valid.
  window->_confirmButton->Object()->SetActive(false);
  window->_messageText->Object()->Place(Anchor::Top, {0, -140}, {410, 150});

  const auto dialog = window->Object()->Add<UILinkAccountDialog>();
  dialog->_confirmDialog = window;
  dialog->_loginButtons = Kit::Group(window->_rootTransform, "LoginButtons");

  const auto unlinkQuestion = AddUnlinkQuestion(canvas);
  AddLinkButton(dialog->_loginButtons, kFacebook, 196, unlinkQuestion);
  AddLinkButton(dialog->_loginButtons, kApple, 98, unlinkQuestion);
  return dialog;
}

// The button goes under parent and the dialog under dialogs, so the dialog can lie on another
// canvas than the button that opens it.
void OnlineViews::AddAccountButton(Node parent, const Spot& spot, Node dialogs) {
  const auto dialog = AddLinkAccountDialog(dialogs);
  const auto parts = Kit::TextButton(parent, "Account", Tone::Choice, spot, "SETTINGS_ACCOUNT");
  parts.button->OnClick(dialog, &UILinkAccountDialog::Show);

  // Both link buttons are offered on the same terms, so the first speaks for the dialog: while it is
  // hidden the dialog would open empty, and the button that opens it slides away.
  const auto slider = Kit::SlidingHud(parts.object, kAccountButtonHiddenBy);
  slider->visible = true;  // In place from the first frame, as linking is nearly always offered.
  // Goes with visible: the slider starts at the end of its move instead of travelling there.
  slider->transitionFactor = 1;
  const auto animator = parts.object->Add<FacebookButtonAnimator>();
  // The dialog is closed at first, so a search of active objects alone could miss its buttons.
  // Facebook is found because it was added first.
  animator->_facebookButton = dialog->_loginButtons->GetInChildren<FacebookLoginButton>(Inactive::Include);
  animator->_slidingHud = slider;
}

void OnlineViews::AddLoginMethodIcon(Node parent, const Spot& spot) {
  // The Facebook emblem is only the picture to begin with. The component added below gets the
  // image so as to set the right one.
  const auto icon = Kit::Picture(parent, "LoginMethod", kFacebook.icon, spot);
  icon->Object()->Add<SyncSpriteToLoginMethod>()->_platformIcon = icon;
}
