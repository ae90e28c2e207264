// One command for each call to the account back end. A command sends its call when it is executed, logs
// how it went, and settles its promise: on failure with a PlayFabErrorRejection.
#pragma once

#include <string>

#include "core/async/promise.h"
#include "platform/base/log.h"
#include "platform/services/account_back_end.h"

namespace Integrations::PlayFab::ClientAPI {

// What RequestQueue needs to know of a command, with the result type left out: it executes one,
// asks IsDone at each step, and destroys it once that is true.
class IRequest : public Tracked {
 public:
  virtual ~IRequest() = default;

  // Tells that the command settled, and how, but not the value; the typed value comes from
  // RequestHandler::Response.
  virtual Framework::Async::IPromise<> Promise() const = 0;
  // Turns true just before the promise's callbacks run.
  virtual bool IsDone() const = 0;
  // May settle the promise before it returns, as when LoginWithFacebook has an empty token, so
  // whatever the callbacks rely on must be in place before the call.
  virtual void Execute() = 0;
};

// Both levels have defaults, so a command can give just its two texts and name a level only where
// Error is too loud.
struct LogLines {
  std::string success;  // Empty for none.
  std::string failure;
  Log::Level failureLevel = Log::Level::Error;
  Log::Level reportLevel = Log::Level::Error;

  void WriteSuccess() const;
  void WriteFailure(const AccountError& error) const;
};

// With one Result, or with none.
template <class... Result>
class RequestHandler : public IRequest {
 public:
  // Response and Promise are two views of the same promise: they settle together, and the second
  // drops the result.
  Framework::Async::IPromise<Result...> Response() const { return _promise; }
  Framework::Async::IPromise<> Promise() const override { return _promise; }
  bool IsDone() const override { return _isDone; }

 protected:
  explicit RequestHandler(LogLines lines) : _lines(std::move(lines)) {}

  AccountReply<Result...> Reply();
  // The pack sets the signature: RequestHandler<std::string> has Succeed(const std::string&),
  // while RequestHandler<> has Succeed() with no argument.
  void Succeed(const Result&... result);
  // Open to the commands, unlike Fail, because a command can also give up without an AccountError
  // from the back end.
  void Reject(Framework::Async::Rejection rejection);

 private:
  void Fail(const AccountError& error);

  LogLines _lines;
  Framework::Async::Promise<Result...> _promise;
  // RequestQueue holds back the next command while this is false, so a command that never settles
  // would stop all those behind it.
  bool _isDone = false;
};

// ---- Logging in. An empty id or token is a std::invalid_argument, unless the command says otherwise.

class LoginCommand : public RequestHandler<AccountLogin> {
 public:
  void Execute() override;

 protected:
  LoginCommand(AccountIdentity identity, bool createAccount, LogLines lines);

  // In reach of the subclasses, unlike in LinkCommand, because some of them replace Execute and
  // still need it.
  AccountIdentity _identity;
  bool _createAccount;
};

struct LoginWithAndroidDeviceID : LoginCommand {
  LoginWithAndroidDeviceID(std::string androidDeviceId, std::string androidDevice,
                           std::string operatingSystem, bool createAccount);
};

struct LoginWithIOSDeviceID : LoginCommand {
  LoginWithIOSDeviceID(std::string deviceId, std::string deviceModel, std::string operatingSystem,
                       bool createAccount);
};

struct LoginWithCustomID : LoginCommand {
  LoginWithCustomID(std::string customId, bool createAccount);
};

// An empty token rejects with an UnknownRejection, without a call.
struct LoginWithFacebook : LoginCommand {
  // Takes no createAccount, unlike the other log-ins, so callers cannot choose it here.
  explicit LoginWithFacebook(std::string accessToken);
  void Execute() override;
};

struct LoginWithApple : LoginCommand {
  LoginWithApple(std::string identityToken, bool createAccount);
  void Execute() override;
};

// ---- Linking

class LinkCommand : public RequestHandler<> {
 public:
  void Execute() override;

 protected:
  // With forceLink the back end moves an identity that another account holds; without it such a
  // link is refused.
  LinkCommand(AccountIdentity identity, bool forceLink, LogLines lines);

 private:
  AccountIdentity _identity;
  bool _forceLink;
};

struct LinkAndroidDeviceID : LinkCommand {
  LinkAndroidDeviceID(std::string androidDeviceId, std::string androidDevice, std::string os, bool forceLink);
};

struct LinkIOSDeviceID : LinkCommand {
  LinkIOSDeviceID(std::string deviceId, std::string deviceModel, std::string os, bool forceLink);
};

struct LinkCustomID : LinkCommand {
  LinkCustomID(std::string customId, bool forceLink);
};

struct LinkFacebookAccount : LinkCommand {
  LinkFacebookAccount(std::string accessToken, bool forceLink);
};

struct LinkApple : LinkCommand {
  LinkApple(std::string identityToken, bool forceLink);
};

// ---- Unlinking

class UnlinkCommand : public RequestHandler<> {
 public:
  void Execute() override;

 protected:
  UnlinkCommand(AccountIdentity identity, LogLines lines);

 private:
  AccountIdentity _identity;
};

struct UnlinkAndroidDeviceID : UnlinkCommand {
  // The id alone is enough: the device model and system that go with a link are not needed to undo
  // it.
  explicit UnlinkAndroidDeviceID(std::string androidDeviceId);
};

struct UnlinkIOSDeviceID : UnlinkCommand {
  explicit UnlinkIOSDeviceID(std::string deviceId);
};

struct UnlinkCustomID : UnlinkCommand {
  explicit UnlinkCustomID(std::string customId);
};

struct UnlinkFacebookAccount : UnlinkCommand {
  // Needs no token, as it acts on the account that is logged in.
  UnlinkFacebookAccount();
};

struct UnlinkApple : UnlinkCommand {
  UnlinkApple();
};

// ---- The profile

class UpdateUserTitleDisplayName : public RequestHandler<std::string> {
 public:
  explicit UpdateUserTitleDisplayName(std::string displayName);
  void Execute() override;

 private:
  std::string _displayName;
};

struct GetPlayerProfile : RequestHandler<AccountProfile> {
  GetPlayerProfile();
  void Execute() override;
};

}  // namespace Integrations::PlayFab::ClientAPI
