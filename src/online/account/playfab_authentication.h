// The account provider: keeps the player id and the social tokens across runs, and composes the back end's
// commands into log-in, link and unlink flows with their fallbacks.
#pragma once

#include "core/observables/key_value_store_property.h"
#include "core/services/injection.h"
#include "core/storage/protected_key_value_data_store.h"
#include "online/account/authentication_provider.h"
#include "online/account/rejections.h"
#include "online/account/request_queue.h"

class IFacebookService;

namespace Authentication::Apple {
class IAppleAuth;
}

namespace Orvia::Services::PlayFab {

// No white space, and between 3 and 50 characters, as the back end demands.
std::string ToBackEndName(std::string_view displayName);

class PlayFabAuthentication final : public ::Authentication::IAuthenticationProvider, public Tracked {
 public:
  using AuthMethods = ::Authentication::AuthMethods;
  using BusyRejection = PlayFab::BusyRejection;
  using PlayFabErrorRejection = PlayFab::PlayFabErrorRejection;

  // The Facebook service and Apple sign-in must be registered already.
  PlayFabAuthentication();

  AuthMethods AuthMethod() const override { return _authMethod; }
  bool IsLoggedIn() const override { return _authMethod != AuthMethods::None; }
  const Framework::BoolProperty& IsLinked() const override { return _isLinked; }
  std::string UniqueId() const override { return PlayFabId(); }
  const std::string& PlayFabId() const { return playFabId.Value(); }

  Outcome LoginAnonymous() override;
  Outcome LoginLinked() override;
  Outcome Logout() override;
  Outcome UnLink() override;
  Outcome LinkFacebookAndLogin(std::string fbUserAccessToken) override;
  Outcome LinkFacebook(std::string fbUserAccessToken, bool forceLink) override;
  Outcome UnLinkFacebook() override;
  Outcome LinkAppleAndLogin(std::string identityToken) override;
  Outcome LinkApple(std::string identityToken, bool forceLink) override;
  Outcome UnLinkApple() override;
  Outcome LinkDevice(bool forceLink) override;
  Outcome LoginAppleWithToken(std::string identityToken) override;
  Outcome LoginFacebookWithToken(std::string fbUserAccessToken) override;

  // Resolves with the name as the back end stored it.
  Framework::Async::IPromise<std::string> UpdateDisplayName(std::string_view displayName);
  Framework::Async::IPromise<AccountProfile> GetPlayerProfile();
  Outcome LoginFacebookWithPrompt();

  // Takes this device's identity off the account. The tokens and the log-in stay.
  Outcome UnlinkDevice();
  // These take the social identity itself off the account, for every device.
  Outcome RemoveFacebookFromAccount();
  Outcome RemoveAppleFromAccount();

  void StepQueue() { _requests.Step(); }

 private:
  using StoredText = Framework::KeyValueStoreProperty<std::string>;

  // In these, `network` is Facebook or Apple.
  StoredText& TokenOf(AuthMethods network);
  std::optional<std::string> CurrentSignInToken(AuthMethods network) const;
  Outcome RequestLogin(AuthMethods network, std::string token);
  Outcome LoginWithToken(AuthMethods network, std::string token);
  Outcome LoginLinkedWith(AuthMethods network);
  Outcome LinkAndLogin(AuthMethods network, std::string token, Outcome link);
  Outcome DetachFrom(AuthMethods network);
  // Settles as `work` does, storing the token first when it succeeds.
  Outcome StoringToken(AuthMethods network, std::string token, Outcome work);

  Framework::Async::IPromise<AccountLogin> RequestDeviceLogin();
  void AcceptLogin(const AccountLogin& login, AuthMethods method);
  void RefreshIsLinked();
  void OnIsLinkedChanged();

  Ref<IFacebookService> _facebookService;
  Ref<::Authentication::Apple::IAppleAuth> _appleService;
  INJECTED_SERVICES(_facebookService, _appleService)

  ProtectedKeyValueDataStore _credentials;
  StoredText playFabId{&_credentials, "PlayFab/PlayFabId"};
  StoredText facebookToken{&_credentials, "PlayFab/FacebookToken"};
  StoredText appleToken{&_credentials, "PlayFab/AppleToken"};
  Framework::BoolProperty _isLinked;
  AuthMethods _authMethod = AuthMethods::None;
  RequestQueue _requests;
};

}  // namespace Orvia::Services::PlayFab
