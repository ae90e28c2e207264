/*
 * Plays the account service on this machine, with JSON files in the local server's folder for the
 * current title. One file maps identities of each kind to the players who own them; another, named
 * by player id, holds that player's display name and data. A request is written to the journal at
 * once, then Answer runs its work later and turns a thrown Refusal into the failed reply.
 * SetTitleId has to come first, and requests other than LogIn need the player that a login has
 * set.
 */
#include "platform/services/local/local_account_back_end.h"

#include <algorithm>
#include <cctype>

#include "platform/device/device_info.h"
#include "platform/device/network.h"
#include "platform/services/local/local_server.h"

namespace {

using enum AccountErrorCode;

constexpr std::size_t kPlayerIdBytes = 8;

// Thrown by a handler, and turned into the request's answer.
struct Refusal {
  AccountErrorCode code;
  // A bare pointer, so it must point at text that outlives the throw, such as a string literal.
  const char* message;
};

AccountError ErrorOf(Refusal refusal) {
  // These two codes answer 503, as a passing outage; the rest answer 400. NotLoggedIn, for
  // example, becomes 400 "Bad Request".
  const bool outage = refusal.code == NoConnection || refusal.code == ServiceUnavailable;
  return {.responseCode = outage ? 503 : 400,
          .status = outage ? "Unavailable" : "Bad Request",
          .code = refusal.code,
          .message = refusal.message};
}

bool IsSocial(IdentityKind kind) { return kind == IdentityKind::Facebook || kind == IdentityKind::Apple; }

// Title and player ids become file names.
bool IsPlainName(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c); });
}

// What the identity is filed under: a token stands for the user it was issued to.
std::string SubjectOf(const AccountIdentity& identity) {
  // Device and custom ids are filed as they stand. Social tokens are looked up first, so two
  // tokens issued to one user lead to the same account.
  if (!IsSocial(identity.kind)) {
    if (identity.key.empty()) throw Refusal{InvalidRequest, "The id is empty."};
    return identity.key;
  }
  if (const auto user = LocalServer::UserOfToken(identity.kind, identity.key)) return *user;
  throw Refusal{identity.kind == IdentityKind::Facebook ? InvalidFacebookToken : InvalidAppleToken,
                "The token is not valid."};
}

// The result points into the given file, so keep that file alive while using it, and Commit it to
// keep the changes.
Json& OwnersOf(StoredJson& identities, IdentityKind kind) {
  return identities->Member(std::string(EnumName(kind)));
}

AccountErrorCode NotLinkedCode(IdentityKind kind) {
  switch (kind) {
    case IdentityKind::Facebook: return AccountNotLinked;
    case IdentityKind::Apple: return IdentifierNotLinked;
    case IdentityKind::Custom: return CustomIdNotLinked;
    default: return DeviceNotLinked;
  }
}

// Throwing here keeps a request from reporting success for a change that never reached the disk.
void Commit(StoredJson& file) {
  if (!file.Save()) throw Refusal{ServiceUnavailable, "The change could not be stored."};
}

}  // namespace

AccountBackEnd& AccountBackEnd::Default() { return LocalAccountBackEnd::Instance(); }

template <class... Result, class Work>
void LocalAccountBackEnd::Answer(AccountReply<Result...> reply, Work work) {
  // The checks and the work both run when the answer is due, not when the call is made, so they
  // see the title, player and outage of that later moment.
  Later([this, reply = std::move(reply), work = std::move(work)] {
    try {
      RequireService();
      if constexpr (sizeof...(Result) == 0) {
        work();
        reply.succeeded();
      } else {
        reply.succeeded(work());
      }
    } catch (const Refusal& refusal) {
      reply.failed(ErrorOf(refusal));
    }
  });
}

void LocalAccountBackEnd::RequireService() {
  if (!Network::IsReachable()) throw Refusal{NoConnection, "There is no connection."};
  if (IsFailing()) throw Refusal{ServiceUnavailable, "The service is unavailable."};
  // The exchange empties the planned refusal, so it strikes once. It comes after the two outage
  // checks, so a refusal planned during an outage waits for the first request that gets past them.
  if (const auto code = std::exchange(_nextRefusal, {})) throw Refusal{*code, "The request was refused."};
  if (!IsPlainName(_titleId)) throw Refusal{InvalidRequest, "The title id is not set."};
}

void LocalAccountBackEnd::SetTitleId(std::string titleId) {
  _titleId = std::move(titleId);
  // Player files lie in the title's folder, so the old login means nothing under a new title.
  // Requests fail with NotLoggedIn until the next LogIn.
  _playerId.clear();
}

void LocalAccountBackEnd::LogIn(AccountIdentity identity, bool createAccount,
                                AccountReply<AccountLogin> reply) {
  // The journal gets the kind of identity but not its key, which may be a sign-in token.
  Record("LogIn", {{"kind", EnumName(identity.kind)}, {"createAccount", createAccount}});
  Answer(std::move(reply), [=, this] { return HandleLogIn(identity, createAccount); });
}

void LocalAccountBackEnd::Link(AccountIdentity identity, bool force, AccountReply<> reply) {
  Record("Link", {{"kind", EnumName(identity.kind)}, {"force", force}});
  Answer(std::move(reply), [=, this] { HandleLink(identity, force); });
}

void LocalAccountBackEnd::Unlink(AccountIdentity identity, AccountReply<> reply) {
  Record("Unlink", {{"kind", EnumName(identity.kind)}});
  Answer(std::move(reply), [=, this] { HandleUnlink(identity); });
}

void LocalAccountBackEnd::UpdateDisplayName(std::string name, AccountReply<std::string> reply) {
  Record("UpdateDisplayName", {{"name", name}});
  Answer(std::move(reply), [=, this] {
    StoredJson account = Account();
    // Account reads the stored file again, so setting one member and saving keeps the player's
    // data as it was.
    account->Set("displayName", name);
    Commit(account);
    return name;
  });
}

void LocalAccountBackEnd::GetProfile(AccountReply<AccountProfile> reply) {
  Record("GetProfile");
  Answer(std::move(reply), [this] { return HandleGetProfile(); });
}

void LocalAccountBackEnd::GetData(std::string playerId, std::vector<std::string> keys,
                                  AccountReply<Data> reply) {
  Record("GetData", {{"keys", Json::Array(keys.begin(), keys.end())}});
  Answer(std::move(reply), [=, this] { return HandleGetData(playerId, keys); });
}

void LocalAccountBackEnd::UpdateData(Data data, AccountReply<> reply) {
  const std::vector<std::string> keys = data.Keys();
  Record("UpdateData", {{"keys", Json::Array(keys.begin(), keys.end())}});
  Answer(std::move(reply), [this, data = std::move(data)] {
    StoredJson account = Account();
    // Merges into the stored data: keys that are not named keep their values. One Commit follows
    // the loop, so the whole batch is saved together.
    for (const auto& [key, value] : data) account->Member("data").Set(key, value);
    Commit(account);
  });
}

AccountLogin LocalAccountBackEnd::HandleLogIn(const AccountIdentity& identity, bool createAccount) {
  const std::string subject = SubjectOf(identity);
  StoredJson identities = Identities();
  Json& owners = OwnersOf(identities, identity.kind);

  AccountLogin login{.playerId = owners[subject].AsString()};
  // An identity without an owner gives an empty id, which is not a plain name. An owner that could
  // not serve as a file name is treated the same way, as no account.
  if (!IsPlainName(login.playerId)) {
    if (!createAccount) throw Refusal{AccountNotFound, "No account has that identity."};
    // Hex digits pass IsPlainName, so the new id can name a file and is recognised at the next
    // login.
    login = {.playerId = UnguessableHex(kPlayerIdBytes), .newlyCreated = true};
    owners.Set(subject, login.playerId);
    Commit(identities);
  }
  // Set only after the new identity is stored, so a failed login leaves the earlier player logged
  // in.
  _playerId = login.playerId;
  return login;
}

void LocalAccountBackEnd::HandleLink(const AccountIdentity& identity, bool force) {
  const std::string& playerId = PlayerId();
  const std::string subject = SubjectOf(identity);
  StoredJson identities = Identities();
  Json& owners = OwnersOf(identities, identity.kind);

  // An identity with no owner falls back to this player's id, so it compares equal and may be
  // linked. Linking one's own identity again also passes. Only another player's identity is
  // refused, and force takes it over.
  if (!force && owners[subject].AsString(playerId) != playerId) {
    throw Refusal{
        identity.kind == IdentityKind::Apple ? LinkedIdentifierAlreadyClaimed : LinkedAccountAlreadyClaimed,
        "That identity belongs to another account."};
  }
  owners.Set(subject, playerId);
  Commit(identities);
}

void LocalAccountBackEnd::HandleUnlink(const AccountIdentity& identity) {
  const std::string& playerId = PlayerId();
  StoredJson identities = Identities();
  Json& owners = OwnersOf(identities, identity.kind);

  bool unlinked = false;
  for (const std::string& subject : owners.Members().Keys()) {
    // A social identity is matched by kind and owner alone, so its token is not checked and need
    // not be valid. A device or custom id must match exactly.
    const bool named = IsSocial(identity.kind) || subject == identity.key;
    if (named && owners[subject].AsString() == playerId) unlinked = owners.Remove(subject);
  }
  if (!unlinked) throw Refusal{NotLinkedCode(identity.kind), "That identity is not linked to this account."};
  Commit(identities);
}

AccountProfile LocalAccountBackEnd::HandleGetProfile() {
  AccountProfile profile{.playerId = PlayerId(), .displayName = (*Account())["displayName"].AsString()};
  StoredJson identities = Identities();
  for (const auto& kind : kEnumerators<IdentityKind>) {
    // Adds the kind once for each identity the player owns, so two linked device ids list their
    // kind twice.
    for (const auto& [subject, owner] : (*identities)[kind.name].Members()) {
      if (owner.AsString() == profile.playerId) profile.linkedAccounts.push_back(kind.value);
    }
  }
  return profile;
}

AccountBackEnd::Data LocalAccountBackEnd::HandleGetData(const std::string& playerId,
                                                        const std::vector<std::string>& keys) {
  if (playerId != PlayerId()) throw Refusal{InvalidRequest, "That player's data is private."};
  StoredJson account = Account();
  Data data;
  for (const std::string& key : keys) {
    // Nonsense is given for each requested key, even one that was never stored. Otherwise a key
    // without a value is left out of the answer, not returned empty.
    if (TalksNonsense()) {
      data.Set(key, kNonsense);
    } else if (const Json* value = (*account)["data"].Find(key)) {
      data.Set(key, value->AsString());
    }
  }
  return data;
}

const std::string& LocalAccountBackEnd::PlayerId() const {
  if (_playerId.empty()) throw Refusal{NotLoggedIn, "Nobody is logged in."};
  return _playerId;
}

// Read afresh for every request, because another device may share the folder. A file that the disk
// failed to read fails the request: taken for an empty one, it would answer that an account has no data
// or no identities, and the game would upload over a cloud copy it never saw.
StoredJson LocalAccountBackEnd::OpenFile(std::string_view name) const {
  StoredJson file(LocalServer::Folder() / _titleId / fmt::format("{}.json", name), Files::Access::OwnerOnly);
  if (file.IsUnreadable()) throw Refusal{ServiceUnavailable, "The account could not be read."};
  return file;
}
