// Player accounts, the identities that lead to them, and each account's private data.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/base/enum_names.h"
#include "platform/data/ordered_map.h"
#include "platform/services/outside_service.h"

BOOST_DEFINE_ENUM_CLASS(IdentityKind, AndroidDevice, IOSDevice, Custom, Facebook, Apple)

struct AccountIdentity {
  IdentityKind kind = IdentityKind::Custom;
  std::string key;  // The device id, custom id or token. Unlinking a social account needs none.
  std::string deviceModel;
  std::string operatingSystem;
};

enum class AccountErrorCode {
  NoConnection = 1,
  ServiceUnavailable = 2,
  NotLoggedIn = 3,
  InvalidRequest = 4,
  AccountNotFound = 5,
  InvalidAppleToken = 6,
  LinkedAccountAlreadyClaimed = 1012,
  InvalidFacebookToken = 1013,
  AccountNotLinked = 1014,
  DeviceNotLinked = 1120,
  LinkedIdentifierAlreadyClaimed = 1184,
  CustomIdNotLinked = 1185,
  IdentifierNotLinked = 1239,
};
BOOST_DESCRIBE_ENUM(AccountErrorCode, NoConnection, ServiceUnavailable, NotLoggedIn, InvalidRequest,
                    AccountNotFound, InvalidAppleToken, LinkedAccountAlreadyClaimed, InvalidFacebookToken,
                    AccountNotLinked, DeviceNotLinked, LinkedIdentifierAlreadyClaimed, CustomIdNotLinked,
                    IdentifierNotLinked)

struct AccountError {
  int responseCode = 0;
  std::string status;
  AccountErrorCode code = AccountErrorCode::InvalidRequest;
  std::string message;
  std::string details;

  std::string Report() const {
    return fmt::format("{} {} ({}): {} {}", responseCode, status, code, message, details);
  }
};

struct AccountLogin {
  std::string playerId;
  bool newlyCreated = false;
};

struct AccountProfile {
  std::string playerId;
  std::string displayName;
  std::vector<IdentityKind> linkedAccounts;
};

// Exactly one of the two is called.
template <class... Result>
struct AccountReply {
  Delegate<void(const Result&...)> succeeded;
  Delegate<void(const AccountError&)> failed;
};

// Every call but LogIn acts on the account that was last logged in to.
class AccountBackEnd : public OutsideService<AccountBackEnd> {
 public:
  using Data = OrderedMap<std::string, std::string>;

  static AccountBackEnd& Default();

  // Which game's accounts these are. Setting it ends any log-in.
  virtual void SetTitleId(std::string titleId) = 0;

  virtual void LogIn(AccountIdentity identity, bool createAccount, AccountReply<AccountLogin> reply) = 0;

  // With force, an identity that leads to another account is taken from it.
  virtual void Link(AccountIdentity identity, bool force, AccountReply<> reply) = 0;
  virtual void Unlink(AccountIdentity identity, AccountReply<> reply) = 0;

  // Answers with the name as it was stored.
  virtual void UpdateDisplayName(std::string name, AccountReply<std::string> reply) = 0;
  virtual void GetProfile(AccountReply<AccountProfile> reply) = 0;

  // Keys that hold nothing are left out of the answer. The data is private to its player.
  virtual void GetData(std::string playerId, std::vector<std::string> keys, AccountReply<Data> reply) = 0;
  virtual void UpdateData(Data data, AccountReply<> reply) = 0;
};
