// Tells the makers that a save file could not be read. The support service, which reaches them, sends it
// (online/support/).
#pragma once

#include <filesystem>

namespace Orvia::Services {

// The report carries the main file, whichever one failed. It never throws.
void ReportLoadFailure(const std::filesystem::path& failedFile, const std::filesystem::path& mainFile);

}  // namespace Orvia::Services
