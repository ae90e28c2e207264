// How screens reach the player's account.
#pragma once

#include "core/services/injection.h"
#include "online/account/online_service.h"

namespace Services::Authentication {

struct IUser {};
struct LocalUser : IUser {};
struct RemoteUser : IUser {};

class IAuthenticationService {
 public:
  virtual ~IAuthenticationService() = default;

  virtual bool IsAvailable() const = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual Ref<::Authentication::IAuthenticationProvider> Provider() const = 0;
};

class AuthenticationServiceProvider : public Component, public IAuthenticationService {
 public:
  using Provides = Framework::ServiceProvider<AuthenticationServiceProvider, IAuthenticationService>;

  // OnWake overwrites whatever was set here before.
  Ref<::Authentication::IAuthenticationProvider> provider;

  // Tells only that a provider is there; the player may still be logged out.
  bool IsAvailable() const override { return static_cast<bool>(provider); }
  // The null test comes first, so this is false, not a crash, before OnWake has fetched the
  // provider.
  bool IsAuthenticated() const override { return provider && provider->IsLoggedIn(); }
  Ref<::Authentication::IAuthenticationProvider> Provider() const override { return provider; }

 private:
  void OnWake() override {
    // Must come first: it fills _onlineService, which the next line dereferences. The provider is
    // fetched once and kept from then on.
    Framework::InjectServices(this);
    provider = _onlineService->Authentication();
  }

  Ref<Orvia::Services::IOnlineService> _onlineService;
  INJECTED_SERVICES(_onlineService)
};

}  // namespace Services::Authentication
