// Accounts kept in the local server's folder: an index of identities, and a file for each player.
#pragma once

#include "platform/device/stored_json.h"
#include "platform/services/account_back_end.h"
#include "platform/services/local/local_service.h"

// Requests share two pieces of state, the title id and the logged-in player. File contents are not
// kept between requests, so each handler opens what it needs and commits its own changes.
class LocalAccountBackEnd final : public AccountBackEnd,
                                  public LocalService,
                                  public LocalInstance<LocalAccountBackEnd> {
 public:
  LocalAccountBackEnd() : LocalService("accounts") {}

  void SetTitleId(std::string titleId) override;
  void LogIn(AccountIdentity identity, bool createAccount, AccountReply<AccountLogin> reply) override;
  void Link(AccountIdentity identity, bool force, AccountReply<> reply) override;
  void Unlink(AccountIdentity identity, AccountReply<> reply) override;
  void UpdateDisplayName(std::string name, AccountReply<std::string> reply) override;
  void GetProfile(AccountReply<AccountProfile> reply) override;
  void GetData(std::string playerId, std::vector<std::string> keys, AccountReply<Data> reply) override;
  void UpdateData(Data data, AccountReply<> reply) override;

  // The next request that is answered fails so, whatever it is.
  void RefuseNext(AccountErrorCode code) { _nextRefusal = code; }

 private:
  // Result is empty for requests that answer with success alone; otherwise the value that work
  // returns is passed to the reply.
  template <class... Result, class Work>
  void Answer(AccountReply<Result...> reply, Work work);
  void RequireService();

  // The handlers report failure by throwing Refusal, so call them only from work given to Answer,
  // which catches it.
  AccountLogin HandleLogIn(const AccountIdentity& identity, bool createAccount);
  void HandleLink(const AccountIdentity& identity, bool force);
  void HandleUnlink(const AccountIdentity& identity);
  AccountProfile HandleGetProfile();
  Data HandleGetData(const std::string& playerId, const std::vector<std::string>& keys);

  const std::string& PlayerId() const;
  StoredJson OpenFile(std::string_view name) const;
  // Shares the folder with the player files. A generated id has only hex digits, so it cannot be
  // "identities".
  StoredJson Identities() const { return OpenFile("identities"); }
  // Throws NotLoggedIn before any file is opened when there is no player.
  StoredJson Account() const { return OpenFile(PlayerId()); }

  std::string _titleId;
  // Empty while nobody is logged in.
  std::string _playerId;
  std::optional<AccountErrorCode> _nextRefusal;
};
