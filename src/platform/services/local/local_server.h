// The folder that plays the part of the servers. Two data folders that share it are two devices of one
// player: set ORVIA_SERVER_DIR to the same place for both. By default it is server/ in the data folder.
#pragma once

#include "platform/device/files.h"
#include "platform/services/account_back_end.h"

namespace LocalServer {

std::filesystem::path Folder();
void SetFolder(std::filesystem::path folder);

// The social networks' tokens, which the account back end checks.
std::string IssueToken(IdentityKind network, const std::string& user);
std::optional<std::string> UserOfToken(IdentityKind network, std::string_view token);
void RevokeTokens(IdentityKind network);

}  // namespace LocalServer
