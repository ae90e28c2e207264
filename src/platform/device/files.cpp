#include "platform/device/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Files {
namespace {

constexpr mode_t kOwnerOnlyMode = 0600;
constexpr mode_t kEveryoneMode = 0666;
constexpr mode_t kOwnerOnlyFolderMode = 0700;
constexpr mode_t kEveryoneFolderMode = 0777;
constexpr mode_t kPermissionBits = 0777;

FaultRule& Rule() {
  static FaultRule rule;
  return rule;
}

bool IsMadeToFail(Operation operation, const Path& path) {
  if (!Rule()) return false;
  errno = 0;
  if (!Rule()(operation, path)) return false;
  if (errno == 0) errno = EIO;
  return true;
}

FileResult Failure(std::string_view verb, const Path& path, int code = errno) {
  return {fmt::format("Could not {} {}: {}", verb, path.string(), std::generic_category().message(code)),
          code};
}

class Descriptor {
 public:
  Descriptor(const Path& path, int flags, mode_t mode = 0)
      : _handle(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() { Close(); }

  bool IsOpen() const { return _handle >= 0; }
  bool SetMode(mode_t mode) { return ::fchmod(_handle, mode) == 0; }
  bool Status(struct stat& status) const { return ::fstat(_handle, &status) == 0; }
  bool IsRegularFile() const {
    struct stat status{};
    return Status(status) && S_ISREG(status.st_mode);
  }
  bool Flush() { return ::fsync(_handle) == 0; }
  bool Close() { return IsOpen() && ::close(std::exchange(_handle, -1)) == 0; }

  bool WriteAll(std::string_view contents) {
    while (!contents.empty()) {
      const ssize_t written = ::write(_handle, contents.data(), contents.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) contents.remove_prefix(written);
    }
    return true;
  }

  bool ReadAll(std::string& contents, std::size_t most) {
    char chunk[64 << 10];
    while (contents.size() < most) {
      const ssize_t count = ::read(_handle, chunk, std::min(sizeof chunk, most - contents.size()));
      if (count == 0) break;
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) contents.append(chunk, count);
    }
    return true;
  }

 private:
  int _handle;
};

// A new name is on the disk only once its folder is. Some file systems cannot flush a folder, and the
// change has been made either way, so this is not counted as a failure.
void FlushFolderOf(const Path& file) {
  Descriptor folder(file.has_parent_path() ? file.parent_path() : ".", O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) folder.Flush();
}

FileResult ReadInto(std::string& contents, const Path& file, int flags, std::size_t most) {
  if (IsMadeToFail(Operation::Read, file)) return Failure("read", file);
  // Not blocking, so that a pipe in a file's place cannot hold the game up: it is refused, as a folder is.
  Descriptor input(file, O_RDONLY | O_NONBLOCK | flags);
  if (!input.IsOpen()) return Failure("read", file);
  if (!input.IsRegularFile()) return Failure("read", file, EISDIR);
  if (!input.ReadAll(contents, most)) return Failure("read", file);
  return {};
}

std::optional<std::string> ReadOrSay(const Path& file, int flags, std::size_t most, std::string* error) {
  std::string contents;
  const FileResult result = ReadInto(contents, file, flags, most);
  if (result) return contents;
  if (error) *error = result.error;
  return std::nullopt;
}

bool IsLink(const Path& path) {
  struct stat status{};
  return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// A file left where a new one is made is the game's own from before, and goes. A link is set aside, so that
// it cannot lead the new file elsewhere; what is neither stays, and the file is not made.
FileResult MakeRoomFor(const Path& file) {
  struct stat status{};
  if (::lstat(file.c_str(), &status) != 0) return errno == ENOENT ? FileResult{} : Failure("look at", file);
  if (S_ISLNK(status.st_mode)) return SetAside(file);
  if (S_ISREG(status.st_mode) && ::unlink(file.c_str()) != 0 && errno != ENOENT)
    return Failure("replace", file);
  return {};
}

FileResult MakeFolders(const Path& folder, mode_t mode) {
  if (FolderExists(folder)) return {};
  if (folder.has_parent_path() && folder.parent_path() != folder) {
    if (FileResult made = MakeFolders(folder.parent_path(), mode); !made) return made;
  }
  if (::mkdir(folder.c_str(), mode) != 0 && !(errno == EEXIST && FolderExists(folder))) {
    return Failure("create", folder);
  }
  return {};
}

}  // namespace

bool Exists(const Path& file) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(file, ignored);
}

bool Occupied(const Path& path) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

bool IsPlainFile(const Path& file) {
  struct stat status{};
  return ::lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool FolderExists(const Path& folder) {
  std::error_code ignored;
  return std::filesystem::is_directory(folder, ignored);
}

std::vector<Path> List(const Path& folder) {
  std::vector<Path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (Exists(entry->path())) files.push_back(entry->path());
  }
  std::ranges::sort(files);
  return files;
}

std::optional<std::string> Read(const Path& file, std::string* error) {
  return ReadOrSay(file, 0, SIZE_MAX, error);
}

std::optional<std::string> ReadPlain(const Path& file, std::size_t most, std::string* error) {
  return ReadOrSay(file, O_NOFOLLOW, most, error);
}

FileResult Write(const Path& file, std::string_view contents, Access access) {
  const bool secret = access == Access::OwnerOnly;
  if (IsMadeToFail(Operation::Open, file)) return Failure("create", file);
  if (FileResult room = MakeRoomFor(file); !room) return room;
  // Made here and now or not at all: should anything have taken the place since, this fails.
  Descriptor output(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, secret ? kOwnerOnlyMode : kEveryoneMode);
  if (!output.IsOpen() || (secret && !output.SetMode(kOwnerOnlyMode))) return Failure("create", file);

  if (IsMadeToFail(Operation::Write, file)) {
    output.WriteAll(contents.substr(0, contents.size() / 2));
    return Failure("write", file, ENOSPC);
  }
  if (!output.WriteAll(contents)) return Failure("write", file);
  if (IsMadeToFail(Operation::Flush, file) || !output.Flush()) return Failure("flush", file);
  if (IsMadeToFail(Operation::Close, file) || !output.Close()) return Failure("close", file);
  return {};
}

// Not one of the operations that a test makes fail: a log is written at any moment, and is no part of a save.
FileResult Append(const Path& file, std::string_view contents) {
  if (IsLink(file)) {
    if (FileResult setAside = SetAside(file); !setAside) return setAside;
  }
  Descriptor output(file, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK, kEveryoneMode);
  if (!output.IsOpen()) return Failure("open", file);
  if (!output.IsRegularFile()) return Failure("open", file, EISDIR);
  if (!output.WriteAll(contents)) return Failure("write", file);
  if (!output.Close()) return Failure("close", file);
  return {};
}

FileResult Replace(const Path& file, std::string_view contents, Access access) {
  if (file.has_parent_path()) {
    if (FileResult created = CreateFolder(file.parent_path()); !created) return created;
  }
  const Path temporary = file.string() + ".new";
  FileResult result = Write(temporary, contents, access);
  if (result) result = MoveOver(temporary, file);
  if (!result) ::unlink(temporary.c_str());
  return result;
}

FileResult Move(const Path& from, const Path& to) {
  // One instance owns the data folder, so nobody can slip a file in between the look and the move.
  if (::access(to.c_str(), F_OK) == 0) return Failure("move a file to", to, EEXIST);
  return MoveOver(from, to);
}

FileResult MoveOver(const Path& from, const Path& to) {
  if (IsMadeToFail(Operation::Move, to) || std::rename(from.c_str(), to.c_str()) != 0) {
    return Failure("move a file to", to);
  }
  FlushFolderOf(to);
  return {};
}

FileResult Delete(const Path& file) {
  if (IsMadeToFail(Operation::Delete, file) || ::unlink(file.c_str()) != 0) return Failure("delete", file);
  return {};
}

FileResult CreateFolder(const Path& folder, Access access) {
  if (FolderExists(folder)) return {};
  if (IsMadeToFail(Operation::CreateFolder, folder)) return Failure("create", folder);
  return MakeFolders(folder, access == Access::OwnerOnly ? kOwnerOnlyFolderMode : kEveryoneFolderMode);
}

FileResult SetAside(const Path& path) { return MoveOver(path, path.string() + ".damaged"); }

// Through the file itself, so that a link in its place cannot pass the change on to another.
FileResult MakeOwnerOnly(const Path& file) {
  Descriptor opened(file, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  struct stat status{};
  if (!opened.IsOpen() || !opened.Status(status)) return Failure("look at", file);
  if ((status.st_mode & kPermissionBits & ~kOwnerOnlyMode) == 0) return {};
  if (!opened.SetMode(status.st_mode & kOwnerOnlyMode)) return Failure("protect", file);
  return {};
}

void SetFaultRule(FaultRule rule) { Rule() = std::move(rule); }

}  // namespace Files
