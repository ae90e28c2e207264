// Files, and the cache that every build folder on the machine shares.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

namespace Bake {

using Path = std::filesystem::path;

// Something made for the content folder.
struct File {
  std::string path;
  std::string bytes;
};
BOOST_DESCRIBE_STRUCT(File, (), (path, bytes))

std::string ReadFile(const Path& file);
// Makes the folders it needs. A reader sees the old file or the new, never a part.
void WriteFile(const Path& file, std::string_view bytes);
// Every file at or below the path with that extension (any, if empty), in order of name.
std::vector<Path> FilesBelow(const Path& path, std::string_view extension = "");

std::string Hash(std::string_view bytes);

// What `make` gave the last time any bake on this machine used this hash; else it is called now.
std::string Cached(const std::string& hash, const std::function<std::string()>& make);
// Removes what no bake has used for a month.
void SweepCache();

// A folder that is removed with all it holds.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  Path operator/(std::string_view name) const { return _path / name; }

 private:
  Path _path;
};

}  // namespace Bake
