/*
 * Turns each account operation into a command object that settles a promise. Execute hands the
 * identity or the name to the account back end together with Reply(), whose two callbacks lead
 * back to Succeed or Fail; these write the command's log lines, mark it done and settle the
 * promise. The concrete commands mostly just choose an identity and their log texts. A few cases
 * settle at once, without a request.
 */
#include "online/account/client_api.h"

#include "core/logging/channel_logger.h"
#include "online/account/rejections.h"
#include "platform/device/device_info.h"

namespace Integrations::PlayFab::ClientAPI {
namespace {

using enum IdentityKind;
using Log::Level;

const Framework::ChannelLogger logger("PlayFab");

void WriteAt(Level level, const std::string& line) {
  // Just two outcomes: any level other than Warning is written as an error.
  level == Level::Warning ? logger.Warn(line) : logger.Error(line);
}

// A development machine has no Apple account to ask, so those commands just succeed there.
bool IsAppleInEditor(const AccountIdentity& identity) {
  return identity.kind == Apple && DeviceInfo::Platform() == DevicePlatform::Editor;
}

}  // namespace

void LogLines::WriteSuccess() const {
  // An empty success text means that a success is not logged.
  if (!success.empty()) logger.Info(success);
}

void LogLines::WriteFailure(const AccountError& error) const {
  // Two lines for each failure, with separate levels: first what the command was trying to do,
  // then the back end's own report.
  WriteAt(failureLevel, failure);
  WriteAt(reportLevel, error.Report());
}

// Result is a pack, so one handler serves log-ins, which pass on a value, and links, which pass on
// none. The members are defined in this source file, so a command with a new Result has to be
// instantiated here.
template <class... Result>
AccountReply<Result...> RequestHandler<Result...>::Reply() {
  return {.succeeded = {this, &RequestHandler::Succeed}, .failed = {this, &RequestHandler::Fail}};
}

template <class... Result>
void RequestHandler<Result...>::Succeed(const Result&... result) {
  _lines.WriteSuccess();
  // Set before the promise settles, so whatever the promise wakes already finds the command done.
  // Reject keeps the same order.
  _isDone = true;
  _promise.Resolve(result...);
}

template <class... Result>
void RequestHandler<Result...>::Fail(const AccountError& error) {
  _lines.WriteFailure(error);
  // Wraps the back end's error in a rejection, so whoever waits on the promise gets the cause and
  // not just the failure.
  Reject(Orvia::Services::PlayFab::PlayFabErrorRejection(error));
}

// Writes no log line itself. Fail logs before it comes here, while a direct call, as for an empty
// Facebook token, rejects silently.
template <class... Result>
void RequestHandler<Result...>::Reject(Framework::Async::Rejection rejection) {
  _isDone = true;
  _promise.Reject(std::move(rejection));
}

// ---- Logging in

LoginCommand::LoginCommand(AccountIdentity identity, bool createAccount, LogLines lines)
    : RequestHandler(std::move(lines)), _identity(std::move(identity)), _createAccount(createAccount) {
  // An empty key is a caller's mistake and throws at construction, before there is any promise to
  // reject. Facebook is exempt because LoginWithFacebook::Execute turns its empty token into a
  // rejection.
  if (_identity.key.empty() && _identity.kind != Facebook) {
    throw std::invalid_argument(
        fmt::format("A log-in of the kind {} needs an id or a token.", _identity.kind));
  }
}

void LoginCommand::Execute() { AccountBackEnd::Get().LogIn(_identity, _createAccount, Reply()); }

// The third log value lowers only the command's own failure line to a warning; the level of the
// error report keeps its default. The iOS log-in does the same.
LoginWithAndroidDeviceID::LoginWithAndroidDeviceID(std::string androidDeviceId, std::string androidDevice,
                                                   std::string operatingSystem, bool createAccount)
    : LoginCommand({AndroidDevice, androidDeviceId, androidDevice, operatingSystem}, createAccount,
                   {"Logged in anonymously using Android Device Id.",
                    "Failed to log in anonymously using Android Device Id", Level::Warning}) {}

LoginWithIOSDeviceID::LoginWithIOSDeviceID(std::string deviceId, std::string deviceModel,
                                           std::string operatingSystem, bool createAccount)
    : LoginCommand({IOSDevice, deviceId, deviceModel, operatingSystem}, createAccount,
                   {"Logged in anonymously with iOS device Id",
                    "Failed to log in anonymously with iOS device Id.", Level::Warning}) {}

LoginWithCustomID::LoginWithCustomID(std::string customId, bool createAccount)
    : LoginCommand({Custom, customId}, createAccount,
                   {"Logged in anonymously.", "Failed to login anonymously."}) {}

// Always asks for an account to be created, unlike the other log-ins, which leave that to the
// caller.
LoginWithFacebook::LoginWithFacebook(std::string accessToken)
    : LoginCommand({Facebook, accessToken}, true,
                   {"Logged in with Facebook credentials", "Facebook login failed."}) {}

void LoginWithFacebook::Execute() {
  // Checked here and not in the constructor, so a missing token reaches the caller through the
  // promise like any other failed log-in.
  _identity.key.empty() ? Reject(Framework::Async::UnknownRejection()) : LoginCommand::Execute();
}

LoginWithApple::LoginWithApple(std::string identityToken, bool createAccount)
    : LoginCommand({Apple, identityToken}, createAccount,
                   {"Logged in with Apple credentials", "Apple login failed."}) {}

void LoginWithApple::Execute() {
  // In the editor the result carries a made-up player id and passes through Succeed, so the log
  // line and the promise behave as after a real log-in. An empty token has already thrown in the
  // constructor, even there.
  IsAppleInEditor(_identity) ? Succeed({.playerId = "fakePlayFabId"}) : LoginCommand::Execute();
}

// ---- Linking

LinkCommand::LinkCommand(AccountIdentity identity, bool forceLink, LogLines lines)
    : RequestHandler(std::move(lines)), _identity(std::move(identity)), _forceLink(forceLink) {}

// The editor test covers Apple alone; the other identities are sent to the back end from a
// development machine too.
void LinkCommand::Execute() {
  IsAppleInEditor(_identity) ? Succeed() : AccountBackEnd::Get().Link(_identity, _forceLink, Reply());
}

LinkAndroidDeviceID::LinkAndroidDeviceID(std::string androidDeviceId, std::string androidDevice,
                                         std::string os, bool forceLink)
    : LinkCommand({AndroidDevice, androidDeviceId, androidDevice, os}, forceLink,
                  {"linked Android device Id", "Linking android device Id failed."}) {}

LinkIOSDeviceID::LinkIOSDeviceID(std::string deviceId, std::string deviceModel, std::string os,
                                 bool forceLink)
    : LinkCommand({IOSDevice, deviceId, deviceModel, os}, forceLink,
                  {"linked to IOSDevice", "Linking iOS device Id failed."}) {}

LinkCustomID::LinkCustomID(std::string customId, bool forceLink)
    : LinkCommand({Custom, customId}, forceLink, {"linked to Desktop Device", "Linking custom Id failed."}) {}

// Names no success text, and puts both failure lines at Warning. The text records forceLink, so
// the log tells a refused plain link from a refused forced one.
LinkFacebookAccount::LinkFacebookAccount(std::string accessToken, bool forceLink)
    : LinkCommand({Facebook, accessToken}, forceLink,
                  {.failure = "Facebook linking failed. forceLink:" + Framework::ToText(forceLink),
                   .failureLevel = Level::Warning,
                   .reportLevel = Level::Warning}) {}

LinkApple::LinkApple(std::string identityToken, bool forceLink)
    : LinkCommand({Apple, identityToken}, forceLink, {"linked to Apple", "Apple linking failed."}) {}

// ---- Unlinking

UnlinkCommand::UnlinkCommand(AccountIdentity identity, LogLines lines)
    : RequestHandler(std::move(lines)), _identity(std::move(identity)) {}

// Takes no key check, unlike a log-in, so an identity may consist of its kind alone, as for
// Facebook and Apple below.
void UnlinkCommand::Execute() {
  IsAppleInEditor(_identity) ? Succeed() : AccountBackEnd::Get().Unlink(_identity, Reply());
}

// Only the id is given; the device model and system that linking sends are left empty.
UnlinkAndroidDeviceID::UnlinkAndroidDeviceID(std::string androidDeviceId)
    : UnlinkCommand({AndroidDevice, androidDeviceId}, {"unlinked device", "Device unlinking failed."}) {}

UnlinkIOSDeviceID::UnlinkIOSDeviceID(std::string deviceId)
    : UnlinkCommand({IOSDevice, deviceId}, {"unlinked device from facebook", "Device unlinking failed."}) {}

UnlinkCustomID::UnlinkCustomID(std::string customId)
    : UnlinkCommand({Custom, customId}, {"unlinked device", "Device unlinking failed."}) {}

UnlinkFacebookAccount::UnlinkFacebookAccount()
    : UnlinkCommand({Facebook}, {"unlinked Facebook account", "Facebook unlinking failed."}) {}

UnlinkApple::UnlinkApple() : UnlinkCommand({Apple}, {"unlinked Apple account", "Apple unlinking failed."}) {}

// ---- The profile

UpdateUserTitleDisplayName::UpdateUserTitleDisplayName(std::string displayName)
    : RequestHandler({.failure = "Failed to update display name."}), _displayName(std::move(displayName)) {}

// Sends the name as it was given: it is neither trimmed nor checked for being empty here.
void UpdateUserTitleDisplayName::Execute() { AccountBackEnd::Get().UpdateDisplayName(_displayName, Reply()); }

GetPlayerProfile::GetPlayerProfile()
    : RequestHandler({"Player profile retrieved.", "Failed to retrieve the player profile."}) {}

// Needs no identity of its own; the profile that comes back travels through Succeed into the
// promise.
void GetPlayerProfile::Execute() { AccountBackEnd::Get().GetProfile(Reply()); }

}  // namespace Integrations::PlayFab::ClientAPI
