/*
 * Connects a link button to the account. The feature flag attaches the press handler, while
 * RefreshButton works out each frame whether the button shows and responds. A press on an unlinked
 * account fetches a token from Facebook or Apple and passes it to LinkWith; on a linked one it
 * opens a dialog, whose confirmation unlinks. Failures of either the sign-in or the link end in
 * ReportError.
 */
#include "online/link_buttons/facebook_login_button_controller.h"

#include "core/logging/channel_logger.h"
#include "game/localisation/localisation_service.h"
#include "game/run.h"
#include "messaging/signals/interface.h"
#include "online/account/authentication_service.h"
#include "online/account/rejections.h"
#include "online/link_buttons/facebook_login_button.h"
#include "online/sign_in/apple_auth.h"
#include "online/sign_in/facebook_service.h"
#include "platform/device/device_info.h"
#include "ui/dialogs/ui_confirm_dialog.h"

namespace {

using namespace Framework::Async;
using Authentication::AuthMethods;
using Controller = FacebookLoginButtonController;

// The account commands never show it to the back end.
constexpr const char* kEditorAppleToken = "editor-placeholder";

const Framework::ChannelLogger logger("Facebook");

// The lack of a connection is checked first, as its text is the same for every network. After that
// the method picks the family and an invalid token the variant: an InvalidTokenRejection on an
// Apple button gives "ERROR_LINK_APPLE_BAD_TOKEN".
std::string ErrorTerm(const Rejection& rejection, AuthMethods method) {
  if (rejection.Is<Integrations::PlayFab::NoInternetRejection>()) return "ERROR_LINK_NO_INTERNET";
  const bool expired = rejection.Is<Integrations::PlayFab::InvalidTokenRejection>();
  if (method == AuthMethods::Apple)
    return expired ? "ERROR_LINK_APPLE_BAD_TOKEN" : "ERROR_LINK_APPLE_GENERIC";
  if (method == AuthMethods::Facebook) return expired ? "ERROR_LINK_FB_BAD_TOKEN" : "ERROR_LINK_FB_GENERIC";
  return expired ? "ERROR_LINK_MISC_BAD_TOKEN" : "ERROR_LINK_MISC_GENERIC";
}

}  // namespace

void Controller::OnWake() { Framework::InjectServices(this); }

void Controller::OnEnable() {
  // Without a feature asset SetOffered(true) is never called, so the button gets no press handler.
  if (const auto& feature = _facebookLogin.Asset())
    Follow(feature->Enabled, [this](bool on) { SetOffered(on); });
  Follow(Vantu::Game::IsInternetAvailable, [this](bool) { RefreshButton(); });
  _facebookButton->isLinked.DataSource().Bind(Account()->IsLinked());
}

void Controller::OnStart() {
  _facebookButton->unlinkedText = _localisationService->Translate(unlinkedTerm);
  _facebookButton->linkedText = _localisationService->Translate(linkedTerm);
}

void Controller::OnDisable() {
  ListeningComponent::OnDisable();
  // The press handler and the binding of isLinked were not made through Follow, so they are undone
  // here by hand.
  SetOffered(false);
  _facebookButton->isLinked.DataSource().Unbind();
}

Ref<Authentication::IAuthenticationProvider> Controller::Account() const {
  return _authenticationService->Provider();
}

void Controller::SetOffered(bool offered) {
  _facebookButton->isLinked = offered && Account()->IsLinked();
  if (offered) {
    _facebookButton->unlinkedText = _localisationService->Translate(unlinkedTerm);
    _facebookButton->Pressed += {this, &Controller::OnLinkButtonPressed};
  } else {
    _facebookButton->Pressed -= {this, &Controller::OnLinkButtonPressed};
  }
  _facebookButton->isVisible = offered;
}

void Controller::RefreshButton() {
  // The support flag that counts depends on the link state: with _supportDisconnect false, the
  // button vanishes once the account is linked. As this runs every frame, it overrides the
  // visibility that SetOffered has set.
  const bool visible = _facebookLogin && _authenticationService->IsAvailable() &&
                       (Account()->IsLinked() ? _supportDisconnect : _supportConnect);
  _facebookButton->isVisible = visible;
  // Being offline only stops the button from responding; it does not hide it.
  _facebookButton->SetIsInteractable(visible && Vantu::Game::IsInternetAvailable);
}

void Controller::OnLinkButtonPressed() {
  if (Account()->IsLinked()) return AskToUnlink();

  const AuthMethods method = _facebookButton->AuthMethod();
  // Other methods end here, before a token is asked for. LinkWith depends on it, for it takes
  // whatever is not Facebook to be Apple.
  if (method != AuthMethods::Facebook && method != AuthMethods::Apple) return;
  const Token token = method == AuthMethods::Facebook ? FacebookToken() : AppleToken();
  token.Then(this, &Controller::LinkWith).Else(this, &Controller::ReportError);
}

void Controller::AskToUnlink() {
  _quitConfirmDialog->Setup({.confirmAction = {this, &Controller::OnUnlinkConfirmed}});
  _quitConfirmDialog->Show();
}

void Controller::OnUnlinkConfirmed() {
  // Asked again, because the account may have been unlinked while the dialog was open. The dialog
  // closes in either case.
  if (Account()->IsLinked()) Account()->UnLink();
  _quitConfirmDialog->Hide();
}

Controller::Token Controller::FacebookToken() const {
  // An existing Facebook session is reused, so the player sees no second login. The token is
  // wrapped in a settled promise to give the caller one path for both cases.
  if (_facebookService->IsLoggedIn()) return Promise<std::string>::Resolved(_facebookService->AccessToken());
  return _facebookService->Login();
}

Controller::Token Controller::AppleToken() const {
  if (DeviceInfo::Platform() == DevicePlatform::Editor)
    return Promise<std::string>::Resolved(kEditorAppleToken);
  return _appleService->Login();
}

void Controller::LinkWith(const std::string& token) {
  const bool facebook = _facebookButton->AuthMethod() == AuthMethods::Facebook;
  const IPromise<> link =
      facebook ? Account()->LinkFacebookAndLogin(token) : Account()->LinkAppleAndLogin(token);
  link.Then([facebook] { logger.Info("Linked to {} using link button", facebook ? "facebook" : "apple"); });
  link.Else(this, &Controller::ReportError);
}

void Controller::ReportError(const Rejection& rejection) {
  // A busy rejection is dropped without a popup; every other one is shown to the player.
  if (rejection.Is<Orvia::Services::PlayFab::BusyRejection>()) return;
  const std::string term = ErrorTerm(rejection, _facebookButton->AuthMethod());
  Hub::Publish(Signals::ShowNotificationPopup{_localisationService->Translate(term)});
}
