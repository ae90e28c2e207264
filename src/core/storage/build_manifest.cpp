#include "core/storage/build_manifest.h"

#include <stdexcept>

#include "core/extensions/text.h"
#include "platform/device/content_folder.h"
#include "platform/device/files.h"

namespace BuildManifestFileSerializer {

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

BuildManifestFile Read(const std::filesystem::path& filePath) {
  std::string error;
  const std::optional<std::string> text = Files::Read(filePath, &error);
  if (!text) throw std::runtime_error(error);
  return {Modules::Versioning::SemanticVersion::Parse(Extensions::TrimStart(*text, kByteOrderMark))};
}

void Write(const BuildManifestFile& file, const std::filesystem::path& filePath) {
  const FileResult written = Files::Replace(filePath, kByteOrderMark + file.Version.ToString());
  if (!written) throw std::runtime_error(written.error);
}

}  // namespace BuildManifestFileSerializer

namespace ProjectBuildManifestFile {

std::filesystem::path FilePath() { return ContentFolder::Path() / "build.manifest"; }

BuildManifestFile Read() {
  return Files::Exists(FilePath()) ? BuildManifestFileSerializer::Read(FilePath()) : BuildManifestFile{};
}

void Write(const BuildManifestFile& file) { BuildManifestFileSerializer::Write(file, FilePath()); }

void Update(const std::function<void(BuildManifestFile&)>& actions) {
  BuildManifestFile file = Read();
  actions(file);
  Write(file);
}

}  // namespace ProjectBuildManifestFile
