/*
 * Finds the content folder once, on first use, and resolves names against it for reading and
 * listing. SetPath overwrites that same shared path, so later reads follow it.
 */
#include "platform/device/content_folder.h"

#include "platform/base/log.h"

namespace {

std::filesystem::path Locate() {
  std::error_code ignored;
  // If the link cannot be read, the path is empty and the result is "content" relative to the
  // working directory.
  const auto programFolder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
  const auto beside = programFolder / "content";
  const auto installed = programFolder.parent_path() / "share/orvia";
  // The folder beside the program wins when both exist, and is also the answer when neither does.
  return !Files::FolderExists(beside) && Files::FolderExists(installed) ? installed : beside;
}

std::filesystem::path& Folder() {
  static std::filesystem::path folder = Locate();
  return folder;
}

}  // namespace

const std::filesystem::path& ContentFolder::Path() { return Folder(); }

void ContentFolder::SetPath(std::filesystem::path folder) { Folder() = std::move(folder); }

bool ContentFolder::Exists() { return Files::FolderExists(Path()); }

std::optional<std::string> ContentFolder::Read(const std::filesystem::path& name) {
  return Files::Read(Path() / name);
}

std::optional<Json> ContentFolder::ReadJson(const std::filesystem::path& name) {
  const std::optional<std::string> text = Read(name);
  if (!text) return std::nullopt;
  std::string error;
  std::optional<Json> json = Json::Parse(*text, &error);
  // A file that could not be read has already returned without a log entry.
  if (!json) Log::Error("{}: {}", name.string(), error);
  return json;
}

std::vector<std::filesystem::path> ContentFolder::List(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> names = Files::List(Path() / folder);
  // Rebuilt relative to the content folder, since Read puts that folder in front again.
  for (auto& name : names) name = folder / name.filename();
  return names;
}
