/*
 * Chains promises so that the success or failure of one step picks the next: a stored token is
 * tried before the sign-in service's current one, and a refused link can turn into a log-in to
 * another account. Commands are only queued here, and make no progress until StepQueue runs. The
 * stored tokens decide the linked flag, while the log-in method decides whether the player counts
 * as logged in and whether linking a network means linking this device instead. The method is
 * recorded before listeners hear of a log-in, and a token is stored only by a step that has
 * succeeded.
 */
#include "online/account/playfab_authentication.h"

#include <algorithm>

#include "core/extensions/text.h"
#include "core/logging/channel_logger.h"
#include "messaging/signals/interface.h"
#include "online/sign_in/apple_auth.h"
#include "online/sign_in/facebook_service.h"
#include "platform/device/device_info.h"
#include "platform/device/network.h"
#include "platform/text/utf8.h"

namespace Orvia::Services::PlayFab {
namespace {

using namespace Framework::Async;
using namespace Integrations::PlayFab;
using enum AccountErrorCode;
using Outcome = IPromise<>;

constexpr int kShortestName = 3;
constexpr int kLongestName = 50;
constexpr bool kCreateAccount = true;
constexpr bool kForce = true;

const Framework::ChannelLogger logger("PlayFab");

// A machine named Desk gives Guest_Desk on each run, so it comes back to the same account, and
// linking and unlinking name the same id as the log-in.
std::string GuestId() { return "Guest_" + DeviceInfo::MachineName(); }

bool IsPhone() {
  return DeviceInfo::Platform() == DevicePlatform::Android || DeviceInfo::Platform() == DevicePlatform::IOS;
}

// A rejection of another type, such as NoInternetRejection, carries no code, so the answer is
// false whatever codes are asked for.
bool HasErrorCode(const Rejection& rejection, std::initializer_list<AccountErrorCode> codes) {
  const auto* refusal = rejection.As<PlayFabErrorRejection>();
  return refusal && std::ranges::count(codes, refusal->error.code) > 0;
}

// These two are plain functions so that they can be passed as steps to Continue.
Outcome Resolved() { return Promise<>::Resolved(); }
Outcome Rejected(Rejection rejection) { return Promise<>::Rejected(std::move(rejection)); }

// Goes on with whichever step fits how `work` ended, and settles as that step does. Neither runs once
// the owner has gone.
Outcome Continue(PlayFabAuthentication* owner, Outcome work, auto onSuccess, auto onFailure) {
  // The lambdas hold copies of this promise, and copies share one state, so Forward settles the
  // very promise that is returned. The chosen step has the last word: if work succeeds but
  // onSuccess ends in a rejection, the result is rejected.
  Promise<> result;
  work.Then(owner, [=] { Forward(onSuccess(), result); });
  work.Else(owner, [=](const Rejection& rejection) { Forward(onFailure(rejection), result); });
  return result;
}

// The rejection is handed on unchanged, so in a chain of these the first failure skips the steps
// after it.
Outcome AndThen(PlayFabAuthentication* owner, Outcome work, auto onSuccess) {
  return Continue(owner, work, onSuccess, Rejected);
}

// Success skips onFailure, which can recover with another outcome or reject again for a different
// reason.
Outcome OrElse(PlayFabAuthentication* owner, Outcome work, auto onFailure) {
  return Continue(owner, work, Resolved, onFailure);
}

Outcome IgnoringFailure(PlayFabAuthentication* owner, Outcome work) {
  return OrElse(owner, work, [](const Rejection&) { return Resolved(); });
}

}  // namespace

std::string ToBackEndName(std::string_view displayName) {
  std::string name = Utf8::Left(Extensions::ReplaceWhitespacesWith(displayName, "_"), kLongestName);
  // Padding follows the cut and counts characters, not bytes. "Jo" has 2, so max(3 - 2, 0) adds
  // one X and gives "JoX". A name cut to 50 gives 3 - 50 = -47, which max turns into 0; append
  // would take the negative number as a huge count.
  name.append(std::max(kShortestName - Utf8::Length(name), 0), 'X');
  return name;
}

PlayFabAuthentication::PlayFabAuthentication() {
  Framework::InjectServices(this);
  facebookToken.Subscribe(this, &PlayFabAuthentication::RefreshIsLinked, true);
  appleToken.Subscribe(this, &PlayFabAuthentication::RefreshIsLinked, true);
  _isLinked.Subscribe(this, &PlayFabAuthentication::OnIsLinkedChanged);
}

// Computed from both tokens, not set by the flows, so forgetting the Apple token while a Facebook
// one is stored leaves the account linked.
void PlayFabAuthentication::RefreshIsLinked() { _isLinked = HasValue(facebookToken) || HasValue(appleToken); }

void PlayFabAuthentication::OnIsLinkedChanged() { _isLinked ? Linked() : Unlinked(); }

// Device or Custom would get the Apple token here, so callers must pass one of the two networks.
PlayFabAuthentication::StoredText& PlayFabAuthentication::TokenOf(AuthMethods network) {
  return network == AuthMethods::Facebook ? facebookToken : appleToken;
}

Outcome PlayFabAuthentication::StoringToken(AuthMethods network, std::string token, Outcome work) {
  return AndThen(this, work, [=, this] {
    TokenOf(network) = token;
    return Resolved();
  });
}

// ---- Logging in

Outcome PlayFabAuthentication::LoginAnonymous() {
  // A log-in by any method counts, and this comes before the network check, so a player who is
  // logged in gets success even when offline.
  if (IsLoggedIn()) return Resolved();
  if (!Network::IsReachable()) return Rejected(NoInternetRejection());

  const auto login = RequestDeviceLogin().Then(this, [this](const AccountLogin& result) {
    // Must agree with the switch in RequestDeviceLogin: phones log in with a device id, the rest
    // with a custom id.
    AcceptLogin(result, IsPhone() ? AuthMethods::Device : AuthMethods::Custom);
  });
  return AndThen(this, login, Resolved);
}

// Each branch allows a new account, so a device the back end does not know gets one at its first
// log-in. Unlike LinkDevice, the default branch serves every other platform, with the guest id.
IPromise<AccountLogin> PlayFabAuthentication::RequestDeviceLogin() {
  using namespace DeviceInfo;
  switch (Platform()) {
    case DevicePlatform::Android:
      return _requests.Add<ClientAPI::LoginWithAndroidDeviceID>(DeviceInfo::UniqueId(), Model(),
                                                                OperatingSystem(), kCreateAccount);
    case DevicePlatform::IOS:
      return _requests.Add<ClientAPI::LoginWithIOSDeviceID>(DeviceInfo::UniqueId(), Model(),
                                                            OperatingSystem(), kCreateAccount);
    default: return _requests.Add<ClientAPI::LoginWithCustomID>(GuestId(), kCreateAccount);
  }
}

// A listener that throws must not leave the start screen waiting for ever.
void PlayFabAuthentication::AcceptLogin(const AccountLogin& login, AuthMethods method) {
  // Id and method are set before the event because PlayFabServiceProvider's listener asks whether
  // the player is logged in. With the method still None it would not send the player's name.
  playFabId = login.playerId;
  _authMethod = method;
  LoggedIn.RaiseGuarded();
}

Outcome PlayFabAuthentication::RequestLogin(AuthMethods network, std::string token) {
  if (network == AuthMethods::Facebook) {
    return _requests.Add<ClientAPI::LoginWithFacebook>(token).Then(
        this, [this](const AccountLogin& login) { AcceptLogin(login, AuthMethods::Facebook); });
  }
  return _requests.Add<ClientAPI::LoginWithApple>(token, kCreateAccount)
      .Then(this, [this, token](const AccountLogin& login) {
        // Stored here so that it is in place when the listeners of LoggedIn run. For Facebook,
        // storing is left to LoginWithToken.
        appleToken = token;
        AcceptLogin(login, AuthMethods::Apple);
        logger.Info("Logged in with apple id");
      });
}

Outcome PlayFabAuthentication::LoginWithToken(AuthMethods network, std::string token) {
  return OrElse(this, StoringToken(network, token, RequestLogin(network, token)),
                [=, this](const Rejection& rejection) {
                  // Must come before the token is forgotten: a busy back end says nothing about
                  // the token, which is kept for a later try.
                  if (rejection.Is<BusyRejection>()) return Rejected(rejection);
                  logger.Warn("Cached token did not validate.");
                  TokenOf(network) = "";
                  return Rejected(LinkBrokenRejection());
                });
}

Outcome PlayFabAuthentication::LoginFacebookWithToken(std::string fbUserAccessToken) {
  return LoginWithToken(AuthMethods::Facebook, std::move(fbUserAccessToken));
}

Outcome PlayFabAuthentication::LoginAppleWithToken(std::string identityToken) {
  return LoginWithToken(AuthMethods::Apple, std::move(identityToken));
}

Outcome PlayFabAuthentication::LoginLinked() {
  if (!Network::IsReachable()) return Rejected(NoInternetRejection());
  // With both tokens stored Facebook is used, and Apple is not tried after it.
  if (HasValue(facebookToken)) return LoginLinkedWith(AuthMethods::Facebook);
  if (HasValue(appleToken)) return LoginLinkedWith(AuthMethods::Apple);
  return Rejected(NotLinkedRejection());
}

Outcome PlayFabAuthentication::LoginLinkedWith(AuthMethods network) {
  // Asks for this very network, not just for a log-in: a player who came in by device id still
  // goes on, to reach the account behind the token.
  if (_authMethod == network) return Resolved();

  const bool appleInEditor =
      network == AuthMethods::Apple && DeviceInfo::Platform() == DevicePlatform::Editor;
  const Outcome withStoredToken =
      appleInEditor ? LoginAnonymous() : LoginWithToken(network, TokenOf(network));

  // The sign-in service may hold a fresher token than the one that was stored.
  const Outcome loggedIn = OrElse(this, withStoredToken, [=, this](const Rejection& rejection) {
    // A refused stored token is already forgotten at this point. The service's token gets one try,
    // and is stored if it works; without one, the first rejection stands.
    const std::optional<std::string> token = CurrentSignInToken(network);
    return token ? LoginWithToken(network, *token) : Rejected(rejection);
  });
  // Forced, so that the device id leads to this account from now on, even if it belonged to
  // another. Failure is ignored because the log-in has already succeeded: where LinkDevice has no
  // id to offer, the player is still in.
  return AndThen(this, loggedIn, [this] { return IgnoringFailure(this, LinkDevice(kForce)); });
}

std::optional<std::string> PlayFabAuthentication::CurrentSignInToken(AuthMethods network) const {
  if (network == AuthMethods::Facebook) {
    if (_facebookService->isLoggedIn) return _facebookService->AccessToken();
  } else if (_appleService->IsLoggedIn()) {
    return _appleService->AccessToken();
  }
  return std::nullopt;
}

Outcome PlayFabAuthentication::LoginFacebookWithPrompt() {
  const Outcome linked = AndThen(this, _facebookService->Login(), [this] {
    const std::string token = _facebookService->AccessToken();
    // The log-in comes first and sets the method to Facebook, so LinkFacebook then links this
    // device. In the other order it would try to attach Facebook to the account the player was in
    // before.
    return AndThen(this, LoginFacebookWithToken(token), [=, this] { return LinkFacebook(token, kForce); });
  });
  return OrElse(this, linked, [](const Rejection& rejection) {
    Hub::Publish(Signals::ShowNotificationPopup{"Unable to log into Facebook account."});
    return Rejected(rejection);
  });
}

Outcome PlayFabAuthentication::Logout() { return Resolved(); }

// ---- Linking

Outcome PlayFabAuthentication::LinkDevice(bool forceLink) {
  using namespace DeviceInfo;
  switch (Platform()) {
    case DevicePlatform::Android:
      return _requests.Add<ClientAPI::LinkAndroidDeviceID>(DeviceInfo::UniqueId(), Model(), OperatingSystem(),
                                                           forceLink);
    case DevicePlatform::IOS:
      return _requests.Add<ClientAPI::LinkIOSDeviceID>(DeviceInfo::UniqueId(), Model(), OperatingSystem(),
                                                       forceLink);
    case DevicePlatform::Editor: return _requests.Add<ClientAPI::LinkCustomID>(GuestId(), forceLink);
    default: return Rejected(UnsupportedPlatformRejection());
  }
}

Outcome PlayFabAuthentication::LinkFacebook(std::string fbUserAccessToken, bool forceLink) {
  if (!Network::IsReachable()) return Rejected(NoInternetRejection());

  // An account entered through Facebook already has that identity, so only the device is left to
  // link.
  const Outcome link = _authMethod == AuthMethods::Facebook
                           ? LinkDevice(forceLink)
                           : _requests.Add<ClientAPI::LinkFacebookAccount>(fbUserAccessToken, forceLink);
  // Storing is wrapped around the error handling, so a refused token is not kept. Codes other than
  // InvalidFacebookToken reach the caller as they came.
  return StoringToken(
      AuthMethods::Facebook, fbUserAccessToken, OrElse(this, link, [](const Rejection& rejection) {
        return Rejected(HasErrorCode(rejection, {InvalidFacebookToken}) ? InvalidTokenRejection()
                                                                        : rejection);
      }));
}

Outcome PlayFabAuthentication::LinkApple(std::string identityToken, bool forceLink) {
  if (!Network::IsReachable()) return Rejected(NoInternetRejection());

  const Outcome link = _authMethod == AuthMethods::Apple
                           ? LinkDevice(forceLink)
                           : _requests.Add<ClientAPI::LinkApple>(identityToken, forceLink);
  return StoringToken(
      AuthMethods::Apple, identityToken, OrElse(this, link, [this](const Rejection& rejection) {
        // An Apple identity that already has an account leads to an unforced device link. If that
        // works, the token is stored as for a normal link; if not, its rejection goes to the
        // caller.
        const bool claimed =
            HasErrorCode(rejection, {LinkedAccountAlreadyClaimed, LinkedIdentifierAlreadyClaimed});
        return claimed ? LinkDevice(!kForce) : Rejected(rejection);
      }));
}

Outcome PlayFabAuthentication::LinkFacebookAndLogin(std::string fbUserAccessToken) {
  // Unforced, because the refusal of an identity that another account holds is what makes
  // LinkAndLogin go to that account.
  return LinkAndLogin(AuthMethods::Facebook, fbUserAccessToken, LinkFacebook(fbUserAccessToken, !kForce));
}

Outcome PlayFabAuthentication::LinkAppleAndLogin(std::string identityToken) {
  return LinkAndLogin(AuthMethods::Apple, identityToken, LinkApple(identityToken, !kForce));
}

Outcome PlayFabAuthentication::LinkAndLogin(AuthMethods network, std::string token, Outcome link) {
  // By now the link's own StoringToken has run, so LoginLinked finds the token.
  const auto logIn = [this] { return LoginLinked(); };
  // LinkDevice acts on the account that is logged in, so the log-in must come first; reversed, the
  // device would be forced onto the account being left.
  const auto moveDeviceToThatAccount = [=, this](const Rejection&) {
    return AndThen(this, LoginWithToken(network, token), [this] { return LinkDevice(kForce); });
  };
  return StoringToken(network, token, Continue(this, link, logIn, moveDeviceToThatAccount));
}

// ---- Unlinking

Outcome PlayFabAuthentication::UnLink() {
  if (HasValue(facebookToken)) UnLinkFacebook();
  if (HasValue(appleToken)) UnLinkApple();
  return Resolved();
}

Outcome PlayFabAuthentication::UnLinkFacebook() { return DetachFrom(AuthMethods::Facebook); }

Outcome PlayFabAuthentication::UnLinkApple() { return DetachFrom(AuthMethods::Apple); }

Outcome PlayFabAuthentication::DetachFrom(AuthMethods network) {
  if (!_isLinked) return Resolved();

  const Outcome detached = OrElse(this, UnlinkDevice(), [network](const Rejection& rejection) {
    // Having nothing to unlink counts as success, so that the token can still be forgotten.
    // IdentifierNotLinked passes for Apple but rejects for Facebook. UnsupportedPlatformRejection
    // has no code, so it ends the flow and the token stays.
    const bool already = HasErrorCode(rejection, {AccountNotLinked, CustomIdNotLinked, DeviceNotLinked}) ||
                         (network == AuthMethods::Apple && HasErrorCode(rejection, {IdentifierNotLinked}));
    if (!already) return Rejected(rejection);
    logger.Warn("Already unlinked");
    return Resolved();
  });
  // The token goes only once the back end's side is settled, and a failed anonymous log-in does
  // not bring it back.
  return AndThen(this, StoringToken(network, "", detached),
                 [this] { return IgnoringFailure(this, LoginAnonymous()); });
}

// The ids must be built as in LinkDevice, or the back end would be asked about a link it does not
// have.
Outcome PlayFabAuthentication::UnlinkDevice() {
  switch (DeviceInfo::Platform()) {
    case DevicePlatform::Android:
      return _requests.Add<ClientAPI::UnlinkAndroidDeviceID>(DeviceInfo::UniqueId());
    case DevicePlatform::IOS: return _requests.Add<ClientAPI::UnlinkIOSDeviceID>(DeviceInfo::UniqueId());
    case DevicePlatform::Editor: return _requests.Add<ClientAPI::UnlinkCustomID>(GuestId());
    default: return Rejected(UnsupportedPlatformRejection());
  }
}

Outcome PlayFabAuthentication::RemoveFacebookFromAccount() {
  // Refusals are not forgiven here as they are in DetachFrom: if the command fails, the token
  // stays.
  return StoringToken(AuthMethods::Facebook, "", _requests.Add<ClientAPI::UnlinkFacebookAccount>());
}

Outcome PlayFabAuthentication::RemoveAppleFromAccount() {
  return StoringToken(AuthMethods::Apple, "", _requests.Add<ClientAPI::UnlinkApple>());
}

// ---- The profile

IPromise<std::string> PlayFabAuthentication::UpdateDisplayName(std::string_view displayName) {
  return _requests.Add<ClientAPI::UpdateUserTitleDisplayName>(ToBackEndName(displayName));
}

IPromise<AccountProfile> PlayFabAuthentication::GetPlayerProfile() {
  return _requests.Add<ClientAPI::GetPlayerProfile>();
}

}  // namespace Orvia::Services::PlayFab
