// Signing in with an Apple account.
#pragma once

#include "platform/base/delegate.h"
#include "platform/base/enum_names.h"
#include "platform/data/bytes.h"
#include "platform/services/outside_service.h"

enum class SignInError { Unknown = 1000, Canceled, InvalidResponse, NotHandled, Failed };
BOOST_DESCRIBE_ENUM(SignInError, Unknown, Canceled, InvalidResponse, NotHandled, Failed)

enum class SignInCredentialState { Revoked, Authorized, NotFound, Transferred };

// What the player is asked to share.
struct SignInScope {
  bool fullName = false;
  bool email = false;
};

struct SignInCredential {
  std::string user;
  std::string email;
  std::optional<std::string> nickname;
  Bytes identityToken;
  Bytes authorizationCode;
};

class AppleSignInClient : public OutsideService<AppleSignInClient> {
 public:
  // No credential: the account answered with one of another kind, such as a saved password.
  using SignedIn = Delegate<void(const std::optional<SignInCredential>&)>;
  using Failed = Delegate<void(SignInError)>;

  static AppleSignInClient& Default();

  virtual bool IsSupported() const = 0;

  // Shows nothing, and succeeds only for a player who has signed in on this device before.
  virtual void QuickSignIn(SignedIn signedIn, Failed failed) = 0;
  virtual void SignIn(SignInScope scope, SignedIn signedIn, Failed failed) = 0;
  virtual void GetCredentialState(std::string user, Delegate<void(SignInCredentialState)> answered,
                                  Failed failed) = 0;
  virtual void SetRevokedCallback(Delegate<void(const std::string&)> revoked) = 0;

  // Delivers the answers that have arrived. Call it once a frame.
  virtual void DeliverAnswers() = 0;
};
