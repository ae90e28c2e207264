#include "core/storage/file_io.h"

#include <stdexcept>

#include "core/extensions/text.h"
#include "platform/device/files.h"

namespace Orvia::FileIO {

using Files::Path;

bool SafeWrite(const Path& filePath, std::string_view contents) {
  return static_cast<bool>(Files::Write(filePath, contents));
}

bool SafeDelete(const Path& filePath) { return Files::Exists(filePath) && Files::Delete(filePath); }

bool SafeMove(const Path& from, const Path& to) { return Files::Exists(from) && Files::Move(from, to); }

bool SafeOverwrite(const Path& from, const Path& to) {
  return Files::Exists(from) && Files::MoveOver(from, to);
}

bool IsDirectory(const Path& path) { return path.generic_string().ends_with('/'); }

void EnsureDirectoryExists(const Path& path) {
  const Path trimmed = Extensions::Trim(path.string());
  const Path folder = IsDirectory(trimmed) ? trimmed : trimmed.parent_path();
  if (folder.empty()) return;
  if (const FileResult created = Files::CreateFolder(folder); !created)
    throw std::runtime_error(created.error);
}

}  // namespace Orvia::FileIO
