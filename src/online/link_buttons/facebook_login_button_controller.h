// Drives a link button: signs in and links when the account is not linked, and asks before unlinking.
#pragma once

#include "core/async/promise.h"
#include "core/services/injection.h"
#include "core/storage/features.h"
#include "ui/listening_component.h"

class FacebookLoginButton;
class IFacebookService;
class ILocalisationService;
class UIConfirmDialog;

namespace Authentication {
class IAuthenticationProvider;
namespace Apple {
class IAppleAuth;
}
}  // namespace Authentication

namespace Services::Authentication {
class IAuthenticationService;
}

class FacebookLoginButtonController : public ListeningComponent {
 public:
  bool _supportConnect = true;     // Offered while the account is not linked.
  bool _supportDisconnect = true;  // Offered while it is.
  Ref<FacebookLoginButton> _facebookButton;
  // Gates the button twice: its Enabled property attaches the press handler, and its value is one
  // of the conditions for being visible.
  FeatureFlag _facebookLogin;
  // Gets its confirm action anew on each press, just before it is shown.
  Ref<UIConfirmDialog> _quitConfirmDialog;
  // Keys for the localisation service, not display texts. The defaults name Facebook, whichever
  // account the button serves.
  std::string unlinkedTerm = "CONNECT_FACEBOOK";
  std::string linkedTerm = "DISCONNECT_FACEBOOK";

 private:
  using Token = Framework::Async::IPromise<std::string>;

  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  // Service availability is read, not followed, so this polling is how a change in it reaches the
  // button.
  void OnUpdate() override { RefreshButton(); }
  void OnDisable() override;

  void SetOffered(bool offered);
  void RefreshButton();

  void OnLinkButtonPressed();
  void AskToUnlink();
  void OnUnlinkConfirmed();
  // Both token methods return a promise even when the token is at hand, so that the press handler
  // can treat them alike.
  Token FacebookToken() const;
  Token AppleToken() const;
  void LinkWith(const std::string& token);
  void ReportError(const Framework::Async::Rejection& rejection);

  // Asks the service on each call, so no provider is held on to here.
  Ref<Authentication::IAuthenticationProvider> Account() const;

  Ref<IFacebookService> _facebookService;
  Ref<Authentication::Apple::IAppleAuth> _appleService;
  Ref<Services::Authentication::IAuthenticationService> _authenticationService;
  Ref<ILocalisationService> _localisationService;
  INJECTED_SERVICES(_facebookService, _appleService, _authenticationService, _localisationService)
};
