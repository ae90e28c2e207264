// Signing in with Apple, which yields the identity token that links an account.
#pragma once

#include "core/async/promise.h"
#include "platform/services/apple_sign_in_client.h"

// Signing in with Apple is not offered here.
struct UnsupportedPlatformRejection : Framework::Async::IRejection {};

namespace Authentication::Apple {

struct AuthenticationRejection : Framework::Async::IRejection {
  SignInError errorCode = SignInError::Unknown;
};

struct LoginCredentials {
  std::string userId;
  std::string nickname;
  std::string email;
  std::string identityToken;
  std::string authorizationCode;
};

class IAppleAuth {
 public:
  virtual ~IAppleAuth() = default;

  // In this run.
  virtual bool IsLoggedIn() const = 0;
  // The stored identity token, which outlives the run.
  virtual std::string AccessToken() const = 0;
  // Resolves with the identity token. When the player cancels, it never settles.
  virtual Framework::Async::IPromise<std::string> Login() = 0;
};

// The sign-in client's callbacks, as promises that reject with an AuthenticationRejection.
class AppleAuthAsync {
 public:
  explicit AppleAuthAsync(AppleSignInClient& client) : _client(client) {}

  Framework::Async::IPromise<LoginCredentials> QuickLogin() const;
  Framework::Async::IPromise<LoginCredentials> Login() const;
  Framework::Async::IPromise<SignInCredentialState> GetCredentialStatus(std::string appleUserId) const;

  // Nothing without a credential, or for one that has no token to log in with.
  static std::optional<LoginCredentials> TryParseCredentials(
      const std::optional<SignInCredential>& credential);

 private:
  AppleSignInClient& _client;
};

}  // namespace Authentication::Apple
