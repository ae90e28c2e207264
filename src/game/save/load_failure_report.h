// Tells the makers that a save file could not be read. The support service, which reaches them, sends it
// (online/support/).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace Orvia::Services {

// A save is a few kilobytes; what is longer is damaged, and its start is enough to tell how. The rest is in
// the copy set aside.
inline constexpr std::size_t kMostSaveDataReported = 64 << 10;

// The report carries the start of the main file, whichever one failed: `mainText` when it has been read
// already, so that a file is not read twice. It never throws.
void ReportLoadFailure(const std::filesystem::path& failedFile, const std::filesystem::path& mainFile,
                       std::optional<std::string_view> mainText = std::nullopt);

}  // namespace Orvia::Services
