#include "platform/services/local/local_server.h"

#include <cstdlib>

#include "platform/device/data_folder.h"
#include "platform/device/device_info.h"
#include "platform/device/stored_json.h"

namespace {

constexpr std::size_t kTokenBytes = 24;

std::filesystem::path chosenFolder;

StoredJson TokensOf(IdentityKind network) {
  return StoredJson(LocalServer::Folder() / fmt::format("tokens/{}.json", network), Files::Access::OwnerOnly);
}

}  // namespace

std::filesystem::path LocalServer::Folder() {
  if (!chosenFolder.empty()) return chosenFolder;
  const char* setting = std::getenv("ORVIA_SERVER_DIR");
  return setting && *setting ? std::filesystem::absolute(setting) : DataFolder::Path() / "server";
}

void LocalServer::SetFolder(std::filesystem::path folder) { chosenFolder = std::move(folder); }

std::string LocalServer::IssueToken(IdentityKind network, const std::string& user) {
  const std::string token = UnguessableHex(kTokenBytes);
  StoredJson tokens = TokensOf(network);
  tokens->Set(token, user);
  tokens.Save();
  return token;
}

std::optional<std::string> LocalServer::UserOfToken(IdentityKind network, std::string_view token) {
  StoredJson tokens = TokensOf(network);
  if (!tokens->Contains(token)) return std::nullopt;
  return (*tokens)[token].AsString();
}

void LocalServer::RevokeTokens(IdentityKind network) {
  StoredJson tokens = TokensOf(network);
  *tokens = Json::Object{};
  tokens.Save();
}
