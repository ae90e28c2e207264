// The version in this build's manifest.
#pragma once

#include "core/storage/build_manifest.h"

namespace BuildVersion {

inline const Modules::Versioning::SemanticVersion& current() {
  static const auto version = ProjectBuildManifestFile::Read().Version;
  return version;
}

}  // namespace BuildVersion
