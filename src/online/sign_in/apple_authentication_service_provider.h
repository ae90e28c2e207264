// Signs in with Apple, silently when it can, and keeps the token among the device's credentials.
#pragma once

#include "core/observables/key_value_store_property.h"
#include "core/services/service.h"
#include "core/storage/protected_key_value_data_store.h"
#include "online/sign_in/apple_auth.h"
#include "platform/scene/component.h"

namespace Services::Apple {

// State lives in two places: the token and user id sit in the protected store, while the logged-in
// flag and the async interface last only as long as this object.
class AppleAuthenticationServiceProvider : public Component, public ::Authentication::Apple::IAppleAuth {
 public:
  using Provides = Framework::ServiceProvider<AppleAuthenticationServiceProvider, IAppleAuth>;

  bool IsLoggedIn() const override { return _isLoggedIn; }
  std::string AccessToken() const override { return identityToken; }
  Framework::Async::IPromise<std::string> Login() override;

 private:
  using TokenPromise = Framework::Async::Promise<std::string>;
  using Attempt = Framework::Async::IPromise<::Authentication::Apple::LoginCredentials>;

  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void LoginOnSheet(TokenPromise promise);
  Attempt StoringCredentials(Attempt attempt, TokenPromise promise);
  void OnCredentialsRevoked(const std::string& result);

  // Declared ahead of the two properties because they are given its address: members are destroyed
  // in reverse order, so the store outlives them.
  ProtectedKeyValueDataStore _credentials;
  Framework::KeyValueStoreProperty<std::string> identityToken{&_credentials, "AppleSignIn/IdentityToken"};
  Framework::KeyValueStoreProperty<std::string> userId{&_credentials, "AppleSignIn/UserId"};
  std::optional<::Authentication::Apple::AppleAuthAsync> _asyncApi;  // Only where it is supported.
  // Starts false and is not stored, so IsLoggedIn can be false while AccessToken already returns a
  // token kept from before.
  bool _isLoggedIn = false;
};

}  // namespace Services::Apple
