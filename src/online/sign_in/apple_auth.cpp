/*
 * Turns the sign-in client's callbacks into promises. Each method creates a promise, gives copies
 * of it to the success and failure callbacks, and returns it, so the caller and the callbacks
 * share one outcome.
 */
#include "online/sign_in/apple_auth.h"

namespace Authentication::Apple {
namespace {

using namespace Framework::Async;

// The parameter is auto so that promises of credentials and of credential states can both use it.
// The promise is captured by value because the callback may run after the calling method has
// returned.
AppleSignInClient::Failed Rejecting(auto promise) {
  return [promise](SignInError error) { promise.Reject(AuthenticationRejection{.errorCode = error}); };
}

AppleSignInClient::SignedIn Settling(Promise<LoginCredentials> promise) {
  return [promise](const std::optional<SignInCredential>& credential) {
    const auto credentials = AppleAuthAsync::TryParseCredentials(credential);
    // An answer without a usable credential is rejected with the default code, Unknown, so it is
    // not mistaken for a cancellation.
    credentials ? promise.Resolve(*credentials) : promise.Reject(AuthenticationRejection());
  };
}

}  // namespace

IPromise<LoginCredentials> AppleAuthAsync::QuickLogin() const {
  Promise<LoginCredentials> promise;
  _client.QuickSignIn(Settling(promise), Rejecting(promise));
  return promise;
}

IPromise<LoginCredentials> AppleAuthAsync::Login() const {
  Promise<LoginCredentials> promise;
  _client.SignIn({.fullName = true, .email = true}, Settling(promise), Rejecting(promise));
  return promise;
}

IPromise<SignInCredentialState> AppleAuthAsync::GetCredentialStatus(std::string appleUserId) const {
  Promise<SignInCredentialState> promise;
  // Whatever the state says, it resolves the promise; a rejection means that the query itself
  // failed.
  const auto answered = [promise](SignInCredentialState state) { promise.Resolve(state); };
  _client.GetCredentialState(std::move(appleUserId), answered, Rejecting(promise));
  return promise;
}

std::optional<LoginCredentials> AppleAuthAsync::TryParseCredentials(
    const std::optional<SignInCredential>& credential) {
  if (!credential || credential->identityToken.empty()) return std::nullopt;
  return LoginCredentials{.userId = credential->user,
                          .nickname = credential->nickname.value_or(""),
                          .email = credential->email,
                          .identityToken = TextOf(credential->identityToken),
                          .authorizationCode = TextOf(credential->authorizationCode)};
}

}  // namespace Authentication::Apple
