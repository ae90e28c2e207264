// Where the installed game lies.
#pragma once

#include <filesystem>

#include "platform/device/content_folder.h"

namespace PlatformApplication {

inline std::filesystem::path dataPath() { return ContentFolder::Path(); }

inline std::filesystem::path projectRootPath() { return std::filesystem::absolute(dataPath()).parent_path(); }

}  // namespace PlatformApplication
