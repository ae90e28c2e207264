// "build.manifest": the version of this build, as one line of text among the shipped content.
#pragma once

#include <filesystem>
#include <functional>

#include "core/storage/version.h"

struct BuildManifestFile {
  Modules::Versioning::SemanticVersion Version = Modules::Versioning::SemanticVersion::Defaults::prerelease;
};

// Both throw when the file cannot be read, parsed or written.
namespace BuildManifestFileSerializer {

BuildManifestFile Read(const std::filesystem::path& filePath);
void Write(const BuildManifestFile& file, const std::filesystem::path& filePath);

}  // namespace BuildManifestFileSerializer

namespace ProjectBuildManifestFile {

std::filesystem::path FilePath();
// 0.1.0 when there is no manifest.
BuildManifestFile Read();
void Write(const BuildManifestFile& file);
void Update(const std::function<void(BuildManifestFile&)>& actions);

}  // namespace ProjectBuildManifestFile
