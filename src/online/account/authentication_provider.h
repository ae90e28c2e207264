// The player's account, as the rest of the game sees it. Expected failures travel as the rejections of
// rejections.h; nothing here throws for them.
#pragma once

#include <string>

#include "core/async/promise.h"
#include "core/observables/properties.h"
#include "messaging/records/auth_methods.h"
#include "platform/base/event.h"

namespace Authentication {

using ObservableAuthMethod = Framework::Observable<AuthMethods>;

class IAuthenticationProvider {
 public:
  using Outcome = Framework::Async::IPromise<>;

  virtual ~IAuthenticationProvider() = default;

  // After each log-in, once the id and the method are set and before its promise resolves.
  Event<> LoggedIn;
  Event<> Linked;
  Event<> Unlinked;

  virtual AuthMethods AuthMethod() const = 0;
  // In this run. Once true, it stays true.
  virtual bool IsLoggedIn() const = 0;
  // True while a social token is stored, so it is known before any log-in.
  virtual const Framework::BoolProperty& IsLinked() const = 0;
  // Of the last log-in, in this run or an earlier one. Empty before the first.
  virtual std::string UniqueId() const = 0;

  // With this device's identity.
  virtual Outcome LoginAnonymous() = 0;
  // With the stored Facebook token, else the stored Apple token. One that is refused is forgotten.
  virtual Outcome LoginLinked() = 0;
  // There is no logging out: this resolves, and changes nothing.
  virtual Outcome Logout() = 0;
  // Starts to detach this device from every linked account, and resolves without waiting.
  virtual Outcome UnLink() = 0;

  // Links the identity to this account or, failing that, moves this device to the identity's account.
  virtual Outcome LinkFacebookAndLogin(std::string fbUserAccessToken) = 0;
  virtual Outcome LinkFacebook(std::string fbUserAccessToken, bool forceLink) = 0;
  virtual Outcome UnLinkFacebook() = 0;

  virtual Outcome LinkAppleAndLogin(std::string identityToken) = 0;
  virtual Outcome LinkApple(std::string identityToken, bool forceLink) = 0;
  virtual Outcome UnLinkApple() = 0;

  virtual Outcome LinkDevice(bool forceLink) = 0;
  virtual Outcome LoginAppleWithToken(std::string identityToken) = 0;
  virtual Outcome LoginFacebookWithToken(std::string fbUserAccessToken) = 0;
};

}  // namespace Authentication
