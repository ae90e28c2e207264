#include "platform/services/local/local_apple_sign_in.h"

#include "platform/base/log.h"
#include "platform/device/device_info.h"
#include "platform/services/local/local_server.h"
#include "platform/widgets/system/sheet.h"

namespace {

constexpr const char* kUser = "woodland-walker";
constexpr const char* kNickname = "Woodland Walker";
constexpr const char* kEmail = "walker@example.com";
constexpr std::size_t kAuthorizationCodeBytes = 12;

}  // namespace

AppleSignInClient& AppleSignInClient::Default() { return LocalAppleSignIn::Instance(); }

void LocalAppleSignIn::QuickSignIn(SignedIn signedIn, Failed failed) {
  Record("QuickSignIn");
  Queue([=, this] { IsAuthorised() ? Complete({}, signedIn, failed) : failed(SignInError::NotHandled); });
}

void LocalAppleSignIn::SignIn(SignInScope scope, SignedIn signedIn, Failed failed) {
  Record("SignIn", {{"fullName", scope.fullName}, {"email", scope.email}});
  const auto answer = [=, this](int button) {
    Queue(
        [=, this] { button == kCancel ? failed(SignInError::Canceled) : Complete(scope, signedIn, failed); });
  };
  Sheets::Show({
      .caption = "Sign in",
      .title = fmt::format("Sign in as {}?", kNickname),
      .message = "This is a make-believe account, kept on this computer. Nothing is sent anywhere.",
      .buttons = {"Continue", "Cancel"},
      .backButton = kCancel,
      .onChosen = answer,
  });
}

void LocalAppleSignIn::GetCredentialState(std::string user, Delegate<void(SignInCredentialState)> answered,
                                          Failed failed) {
  using enum SignInCredentialState;
  Record("GetCredentialState");
  Queue([=, this] {
    if (Outage()) return failed(SignInError::Failed);
    if (user != kUser || !_state->Contains("authorised")) return answered(NotFound);
    answered(IsAuthorised() ? Authorized : Revoked);
  });
}

void LocalAppleSignIn::DeliverAnswers() {
  for (const Action& answer : std::exchange(_answers, {})) Log::Guard(answer);
}

void LocalAppleSignIn::Revoke() {
  SetAuthorised(false);
  LocalServer::RevokeTokens(IdentityKind::Apple);
  Queue([this] { _revoked("The player withdrew access"); });
}

void LocalAppleSignIn::Queue(Action answer) {
  Later([this, answer] { _answers.push_back(answer); });
}

void LocalAppleSignIn::Complete(SignInScope scope, const SignedIn& signedIn, const Failed& failed) {
  if (Outage()) return failed(SignInError::Failed);
  if (TalksNonsense()) return signedIn(std::nullopt);

  SetAuthorised(true);
  SignInCredential credential{.user = kUser,
                              .identityToken = BytesOf(LocalServer::IssueToken(IdentityKind::Apple, kUser)),
                              .authorizationCode = BytesOf(UnguessableHex(kAuthorizationCodeBytes))};
  if (scope.email) credential.email = kEmail;
  if (scope.fullName) credential.nickname = kNickname;
  signedIn(credential);
}

void LocalAppleSignIn::SetAuthorised(bool authorised) {
  _state->Set("authorised", authorised);
  _state.Save();
}
