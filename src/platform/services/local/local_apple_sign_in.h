// A make-believe Apple account, which signs in on a sheet and silently from then on.
#pragma once

#include "platform/device/stored_json.h"
#include "platform/services/apple_sign_in_client.h"
#include "platform/services/local/local_service.h"

class LocalAppleSignIn final : public AppleSignInClient,
                               public LocalService,
                               public LocalInstance<LocalAppleSignIn> {
 public:
  enum Button { kContinue, kCancel };

  LocalAppleSignIn() : LocalService("apple_sign_in") {}

  bool IsSupported() const override { return _supported; }
  void QuickSignIn(SignedIn signedIn, Failed failed) override;
  void SignIn(SignInScope scope, SignedIn signedIn, Failed failed) override;
  void GetCredentialState(std::string user, Delegate<void(SignInCredentialState)> answered,
                          Failed failed) override;
  void SetRevokedCallback(Delegate<void(const std::string&)> revoked) override {
    _revoked = std::move(revoked);
  }
  void DeliverAnswers() override;

  void SetSupported(bool supported) { _supported = supported; }

  // As when the player withdraws the game's access in their account settings.
  void Revoke();

 private:
  void Queue(Action answer);
  void Complete(SignInScope scope, const SignedIn& signedIn, const Failed& failed);
  bool IsAuthorised() { return (*_state)["authorised"].AsBool(); }
  void SetAuthorised(bool authorised);

  StoredJson _state{"services/apple_sign_in.json"};
  std::vector<Action> _answers;
  Delegate<void(const std::string&)> _revoked;
  bool _supported = true;
};
