// The version that this client gives to saves, servers and analytics.
#pragma once

#include <string>

#include "core/storage/version.h"

namespace Modules::Versioning {

struct VersionAsset {
  SemanticVersion Version;

  std::string ToString() const { return Version.ToShortVersionString(); }
};

}  // namespace Modules::Versioning

namespace ClientVersion {

inline constexpr const char* kResourceName = "Data/App/ClientVersion";

// Throws when content has not registered it.
const Modules::Versioning::VersionAsset& current();

}  // namespace ClientVersion
