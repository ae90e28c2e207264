// File operations that answer false when they fail, and log nothing.
#pragma once

#include <filesystem>
#include <string_view>

namespace Orvia::FileIO {

// True only when the whole text has reached the disk.
[[nodiscard]] bool SafeWrite(const std::filesystem::path& filePath, std::string_view contents);
// False, too, when there is no such file.
bool SafeDelete(const std::filesystem::path& filePath);
// Fails when `to` exists.
[[nodiscard]] bool SafeMove(const std::filesystem::path& from, const std::filesystem::path& to);
// Replaces `to` in one step. A failure leaves both files as they were.
[[nodiscard]] bool SafeOverwrite(const std::filesystem::path& from, const std::filesystem::path& to);

// Whether the path names a folder by ending in a separator. The disk is not asked.
bool IsDirectory(const std::filesystem::path& path);
// Creates the folder that the path names, or else the one it lies in. This one throws when it fails.
void EnsureDirectoryExists(const std::filesystem::path& path);

}  // namespace Orvia::FileIO
