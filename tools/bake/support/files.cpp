/*
 * Reads, writes and lists files, and keeps a cache in which each result is a file named by its
 * hash. Cached looks for an entry, checks it against the hash it opens with, and otherwise makes
 * the bytes and stores them through WriteFile. Use is recorded in the file's modification time,
 * which SweepCache later goes by. Reading or writing a named file throws on failure, while trouble
 * with storing in the cache is only reported.
 */
#include "support/files.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include <openssl/sha.h>

#include "support/work.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

std::string UniqueName() {
  std::random_device chance;
  return fmt::format("{:08x}{:08x}", chance(), chance());
}

// A variable that is set but empty counts as not set.
Path CacheFolder() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return Path(cache) / "orvia-bake";
  if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".cache/orvia-bake";
  return fs::temp_directory_path() / "orvia-bake";
}

// An empty file gives an empty string, which differs from the nothing given for one that cannot be
// opened.
std::optional<std::string> TryReadFile(const Path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) return {};
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

// An entry opens with the hash of the rest, so one damaged by a power cut is simply made again.
std::optional<std::string> TryReadEntry(const Path& file) {
  constexpr std::size_t kHashLength = 2 * SHA256_DIGEST_LENGTH;
  const std::optional<std::string> entry = TryReadFile(file);
  // An entry of exactly 64 characters is whole: it holds an empty result.
  if (!entry || entry->size() < kHashLength) return {};
  std::string bytes = entry->substr(kHashLength);
  if (!entry->starts_with(Hash(bytes))) return {};
  return bytes;
}

}  // namespace

std::string ReadFile(const Path& file) {
  std::optional<std::string> bytes = TryReadFile(file);
  if (!bytes) Fail("cannot read {}", file.string());
  return std::move(*bytes);
}

void WriteFile(const Path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // Lies beside the target, so that the rename stays within one file system and can replace the
  // file in a single step. The unique ending keeps two writers of the same file apart.
  const Path unfinished = file.string() + "." + UniqueName();
  std::ofstream stream(unfinished, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Buffered bytes may fail only when they are flushed, so the stream is closed before it is
  // tested.
  stream.close();
  if (!stream) {
    fs::remove(unfinished);
    Fail("cannot write {}", file.string());
  }
  fs::rename(unfinished, file);
}

// A path that does not exist gives an empty list. The extension includes its dot.
std::vector<Path> FilesBelow(const Path& path, std::string_view extension) {
  std::vector<Path> files;
  if (fs::is_regular_file(path)) files.push_back(path);
  if (fs::is_directory(path)) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
  }
  std::erase_if(files, [&](const Path& file) {
    // Only the file's own name is tested for a leading dot; files inside a dotted folder are still
    // listed.
    return file.filename().string().starts_with('.') || (!extension.empty() && file.extension() != extension);
  });
  // Folders are walked in no fixed order, so sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

std::string Hash(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  // Two digits to a byte, so 10 becomes 0a. TryReadEntry relies on the fixed length of 64.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

// The hash must cover everything the result depends on, since nothing else is compared.
std::string Cached(const std::string& hash, const std::function<std::string()>& make) {
  const Path file = CacheFolder() / hash;
  if (std::optional<std::string> bytes = TryReadEntry(file)) {
    std::error_code ignored;
    // Marks the entry as used, or SweepCache would count its 30 days from when it was made. A
    // failure does no harm to the bytes already read.
    fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
    return std::move(*bytes);
  }

  // Stands outside the try, so a failure to make the bytes reaches the caller.
  std::string bytes = make();
  try {
    WriteFile(file, Hash(bytes) + bytes);
  } catch (const std::exception& error) {
    fmt::print(stderr, "bake: going on without the cache: {}\n", error.what());
  }
  return bytes;
}

void SweepCache() {
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::days(30);
  // A missing cache folder also ends up here and gives an empty loop.
  std::error_code error;  // Another bake may be sweeping too.
  for (const fs::directory_entry& entry : fs::directory_iterator(CacheFolder(), error)) {
    const auto used = entry.last_write_time(error);
    if (!error && used < longAgo) fs::remove(entry.path(), error);
  }
}

ScratchFolder::ScratchFolder() : _path(fs::temp_directory_path() / ("orvia-bake-" + UniqueName())) {
  fs::create_directory(_path);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of a destructor.
  fs::remove_all(_path, ignored);
}

}  // namespace Bake
