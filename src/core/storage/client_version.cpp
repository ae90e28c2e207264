#include "core/storage/client_version.h"

#include <stdexcept>

#include "platform/scene/resources.h"

const Modules::Versioning::VersionAsset& ClientVersion::current() {
  const auto asset = Resources::Load<Modules::Versioning::VersionAsset>(kResourceName);
  if (!asset) throw std::logic_error("The client has no version.");
  return *asset;
}
