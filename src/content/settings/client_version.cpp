/*
 * Registers the client's version, 1.0.0, as a resource under the name `ClientVersion` declares,
 * with a new asset made whenever the factory runs.
 */
#include "core/storage/client_version.h"

#include "platform/scene/resources.h"

namespace {

using Modules::Versioning::Version;
using Modules::Versioning::VersionAsset;

constexpr Version kClientVersion{.major = 1, .minor = 0, .patch = 0};

const ContentRegistration kVersion([] {
  Resources::Register<VersionAsset>(ClientVersion::kResourceName, [] {
    return std::make_shared<VersionAsset>(VersionAsset{{kClientVersion}});
  });
});

}  // namespace
