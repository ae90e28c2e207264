/*
 * Login tries the quick sign-in first and falls back to the full sheet if that fails for a reason
 * other than cancellation. Both attempts settle the same promise, and success stores the token and
 * user id. _asyncApi is filled only where the client is supported, so the other methods test it to
 * learn whether sign-in is available.
 */
#include "online/sign_in/apple_authentication_service_provider.h"

#include "core/logging/channel_logger.h"

namespace Services::Apple {
namespace {

using namespace Framework::Async;
using namespace ::Authentication::Apple;

const Framework::ChannelLogger logger("AppleAuth");

bool IsCancellation(const Rejection& rejection) {
  const auto* failure = rejection.As<AuthenticationRejection>();
  return failure && failure->errorCode == SignInError::Canceled;
}

}  // namespace

void AppleAuthenticationServiceProvider::OnWake() {
  AppleSignInClient& client = AppleSignInClient::Get();
  if (!client.IsSupported()) return;
  _asyncApi.emplace(client);
  client.SetRevokedCallback({this, &AppleAuthenticationServiceProvider::OnCredentialsRevoked});
}

void AppleAuthenticationServiceProvider::OnUpdate() {
  if (_asyncApi) AppleSignInClient::Get().DeliverAnswers();
}

void AppleAuthenticationServiceProvider::OnDestroy() {
  // The callback is bound to this object, so it must be cleared before the object goes.
  if (_asyncApi) AppleSignInClient::Get().SetRevokedCallback({});
}

IPromise<std::string> AppleAuthenticationServiceProvider::Login() {
  if (!_asyncApi) return TokenPromise::Rejected(UnsupportedPlatformRejection());
  // Tests the flag and not the token, since a token stored in an earlier run does not count as
  // logged in.
  if (_isLoggedIn) return TokenPromise::Resolved(identityToken);

  TokenPromise promise;
  StoringCredentials(_asyncApi->QuickLogin(), promise)
      .Else(this, [this, promise](const Rejection& rejection) {
        // After a cancellation nothing settles the promise, so callers must not wait for it to end
        // their own busy state.
        if (!IsCancellation(rejection)) LoginOnSheet(promise);
      });
  return promise;
}

void AppleAuthenticationServiceProvider::LoginOnSheet(TokenPromise promise) {
  StoringCredentials(_asyncApi->Login(), promise).Else(this, [this, promise](const Rejection& rejection) {
    _isLoggedIn = false;
    if (!IsCancellation(rejection)) promise.Reject(rejection);
  });
}

auto AppleAuthenticationServiceProvider::StoringCredentials(Attempt attempt, TokenPromise promise)
    -> Attempt {
  return attempt.Then(this, [this, promise](const LoginCredentials& credentials) {
    // Everything is stored before the promise resolves, so that listeners who ask for the login
    // state find it up to date.
    identityToken = credentials.identityToken;
    userId = credentials.userId;
    _isLoggedIn = true;
    promise.Resolve(identityToken);
  });
}

void AppleAuthenticationServiceProvider::OnCredentialsRevoked(const std::string& result) {
  logger.Info("Received revoked callback {}", result);
  identityToken = "";
  userId = "";
  _isLoggedIn = false;
}

}  // namespace Services::Apple
