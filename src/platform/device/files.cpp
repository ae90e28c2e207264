#include "platform/device/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <system_error>
#include <utility>

#include <dirent.h>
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
// Deeper than anything the game makes: a tree deeper still is not the game's, and is left.
constexpr int kDeepestFolder = 32;

FaultRule& Rule() {
  static FaultRule rule;
  return rule;
}

Path& Guarded() {
  static Path folder;
  return folder;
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
  Descriptor() = default;
  explicit Descriptor(int handle) : _handle(handle) {}
  Descriptor(const Path& path, int flags, mode_t mode = 0)
      : _handle(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
  // The name in the folder that `at` holds, or taken as a path of its own for AT_FDCWD.
  Descriptor(int at, const char* name, int flags, mode_t mode = 0)
      : _handle(::openat(at, name, flags | O_CLOEXEC, mode)) {}
  Descriptor(Descriptor&& other) noexcept : _handle(std::exchange(other._handle, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      Close();
      _handle = std::exchange(other._handle, -1);
    }
    return *this;
  }
  ~Descriptor() { Close(); }

  bool IsOpen() const { return _handle >= 0; }
  int Handle() const { return _handle; }
  int Release() { return std::exchange(_handle, -1); }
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
  int _handle = -1;
};

// Where a file or folder is: a name in a folder held open. In the data folder every folder on the way is
// reached from the data folder itself without following a link, and is held, so that nothing put in a
// folder's place later can lead what is done there elsewhere. Elsewhere the name is the whole path, as the
// player gave it, links and all.
struct Place {
  Descriptor folder;
  std::string name;

  int At() const { return folder.IsOpen() ? folder.Handle() : AT_FDCWD; }
  const char* Name() const { return name.c_str(); }
  bool Status(struct stat& status, bool followLink = false) const {
    return ::fstatat(At(), Name(), &status, followLink ? 0 : AT_SYMLINK_NOFOLLOW) == 0;
  }
};

// What may be done to the folders on the way to a place in the data folder.
enum class Reach {
  Look,  // Nothing: a link where a folder belongs leads nowhere, as a missing folder does.
  Use,   // A link where a folder belongs is set aside.
  Make,  // That, and the folders that are missing are made.
};

// The names of the folders and the file beneath the data folder, or nothing when the path lies elsewhere
// or is the data folder itself.
std::vector<std::string> StepsBeneathDataFolder(const Path& path) {
  std::vector<std::string> steps;
  if (Guarded().empty()) return steps;
  std::error_code ignored;
  const Path relative =
      std::filesystem::absolute(path, ignored).lexically_normal().lexically_relative(Guarded());
  if (relative.empty() || *relative.begin() == "..") return steps;
  for (const Path& step : relative) {
    if (!step.empty() && step != ".") steps.push_back(step.string());
  }
  return steps;
}

// A link goes out of the way as a file's link does, or, should that name be taken, goes.
bool SetLinkAside(int folder, const std::string& name) {
  const std::string aside = name + ".damaged";
  return ::renameat(folder, name.c_str(), folder, aside.c_str()) == 0 ||
         ::unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT;
}

// From the folder held into the one named in it, following no link.
FileResult Enter(Descriptor& folder, const std::string& name, Reach reach, mode_t mode, const Path& shown) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    Descriptor inner(folder.Handle(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW);
    if (inner.IsOpen()) {
      folder = std::move(inner);
      return {};
    }
    const int cause = errno;
    struct stat status{};
    if (cause == ENOENT) {
      if (reach != Reach::Make) return Failure("open", shown, ENOENT);
      if (::mkdirat(folder.Handle(), name.c_str(), mode) != 0 && errno != EEXIST)
        return Failure("create", shown);
    } else if (::fstatat(folder.Handle(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
               S_ISLNK(status.st_mode)) {
      if (reach == Reach::Look) return Failure("open", shown, ENOENT);
      if (!SetLinkAside(folder.Handle(), name)) return Failure("set aside the link", shown);
    } else {
      return Failure("open", shown, cause);
    }
  }
  // Something keeps putting a link back where the folder was made.
  return Failure("open", shown, ELOOP);
}

FileResult Locate(const Path& path, Reach reach, Place& place, mode_t folderMode = kEveryoneFolderMode) {
  const std::vector<std::string> steps = StepsBeneathDataFolder(path);
  if (steps.empty()) {
    place = {{}, path.string()};
    return {};
  }
  Descriptor folder(Guarded(), O_PATH | O_DIRECTORY);
  if (!folder.IsOpen()) return Failure("open", Guarded());
  Path shown = Guarded();
  for (std::size_t step = 0; step + 1 < steps.size(); ++step) {
    shown /= steps[step];
    if (FileResult entered = Enter(folder, steps[step], reach, folderMode, shown); !entered) return entered;
  }
  place = {std::move(folder), steps.back()};
  return {};
}

// A new name is on the disk only once its folder is. Some file systems cannot flush a folder, and the
// change has been made either way, so this is not counted as a failure.
void FlushFolderOf(const Place& place, const Path& file) {
  Descriptor folder = place.folder.IsOpen() ? Descriptor(place.At(), ".", O_RDONLY | O_DIRECTORY)
                                            : Descriptor(file.has_parent_path() ? file.parent_path() : ".",
                                                         O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) folder.Flush();
}

FileResult ReadInto(std::string& contents, const Path& file, int flags, std::size_t most) {
  if (IsMadeToFail(Operation::Read, file)) return Failure("read", file);
  Place place;
  if (FileResult located = Locate(file, Reach::Look, place); !located)
    return Failure("read", file, located.code);
  // Not blocking, so that a pipe in a file's place cannot hold the game up: it is refused, as a folder is.
  Descriptor input(place.At(), place.Name(), O_RDONLY | O_NONBLOCK | flags);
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

// What stands at the path, the link itself and not what it leads to.
std::optional<struct stat> StatusOf(const Path& path, bool followLink = false) {
  Place place;
  struct stat status{};
  if (!Locate(path, Reach::Look, place) || !place.Status(status, followLink)) return std::nullopt;
  return status;
}

FileResult SetAsideIn(const Place& place, const Path& path) {
  const std::string aside = place.name + ".damaged";
  const Path shown = path.string() + ".damaged";
  if (IsMadeToFail(Operation::Move, shown) ||
      ::renameat(place.At(), place.Name(), place.At(), aside.c_str()) != 0)
    return Failure("move a file to", shown);
  FlushFolderOf(place, path);
  return {};
}

// A file left where a new one is made is the game's own from before, and goes. A link is set aside, so that
// it cannot lead the new file elsewhere; what is neither stays, and the file is not made.
FileResult MakeRoomFor(const Place& place, const Path& file) {
  struct stat status{};
  if (!place.Status(status)) return errno == ENOENT ? FileResult{} : Failure("look at", file);
  if (S_ISLNK(status.st_mode)) return SetAsideIn(place, file);
  if (S_ISREG(status.st_mode) && ::unlinkat(place.At(), place.Name(), 0) != 0 && errno != ENOENT)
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

// The folder, opened to be listed, and not through a link in the data folder.
Descriptor OpenToList(const Path& folder) {
  Place place;
  if (!Locate(folder, Reach::Look, place)) return {};
  return {place.At(), place.Name(), O_RDONLY | O_DIRECTORY | (place.folder.IsOpen() ? O_NOFOLLOW : 0)};
}

// The names in a folder, but for itself and its parent. The handle goes with the listing.
std::optional<std::vector<std::string>> NamesIn(Descriptor folder) {
  DIR* listing = folder.IsOpen() ? ::fdopendir(folder.Handle()) : nullptr;
  if (!listing) return std::nullopt;
  folder.Release();
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(listing);
  return names;
}

// Removes the name in the folder with whatever it holds. A link goes, and what it leads to stays.
bool Remove(int folder, const std::string& name, int depth) {
  struct stat status{};
  if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
  if (S_ISDIR(status.st_mode)) {
    if (depth >= kDeepestFolder) return false;
    Descriptor inner(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    const int handle = inner.Handle();
    const std::optional<std::vector<std::string>> names = NamesIn(Descriptor(::dup(handle)));
    if (!names) return false;
    for (const std::string& each : *names) {
      if (!Remove(handle, each, depth + 1)) return false;
    }
  }
  return ::unlinkat(folder, name.c_str(), S_ISDIR(status.st_mode) ? AT_REMOVEDIR : 0) == 0 || errno == ENOENT;
}

}  // namespace

bool Exists(const Path& file) {
  const std::optional<struct stat> status = StatusOf(file, true);
  return status && S_ISREG(status->st_mode);
}

bool Occupied(const Path& path) { return StatusOf(path).has_value(); }

bool IsPlainFile(const Path& file) {
  const std::optional<struct stat> status = StatusOf(file);
  return status && S_ISREG(status->st_mode);
}

// In the data folder a link to a folder is not one of its folders.
bool FolderExists(const Path& folder) {
  const bool beneath = !StepsBeneathDataFolder(folder).empty();
  const std::optional<struct stat> status = StatusOf(folder, !beneath);
  return status && S_ISDIR(status->st_mode);
}

std::vector<Path> List(const Path& folder) {
  Descriptor listed = OpenToList(folder);
  const int handle = listed.Handle();
  std::vector<Path> files;
  for (const std::string& name : NamesIn(Descriptor(::dup(handle))).value_or(std::vector<std::string>{})) {
    struct stat status{};
    if (::fstatat(handle, name.c_str(), &status, 0) == 0 && S_ISREG(status.st_mode))
      files.push_back(folder / name);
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
  Place place;
  if (FileResult located = Locate(file, Reach::Use, place); !located)
    return Failure("create", file, located.code);
  if (IsMadeToFail(Operation::Open, file)) return Failure("create", file);
  if (FileResult room = MakeRoomFor(place, file); !room) return room;
  // Made here and now or not at all: should anything have taken the place since, this fails.
  Descriptor output(place.At(), place.Name(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW,
                    secret ? kOwnerOnlyMode : kEveryoneMode);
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
  Place place;
  if (FileResult located = Locate(file, Reach::Use, place); !located)
    return Failure("open", file, located.code);
  if (struct stat status{}; place.Status(status) && S_ISLNK(status.st_mode)) {
    if (FileResult setAside = SetAsideIn(place, file); !setAside) return setAside;
  }
  Descriptor output(place.At(), place.Name(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK,
                    kEveryoneMode);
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
  if (!result) {
    Place place;
    if (Locate(temporary, Reach::Look, place)) ::unlinkat(place.At(), place.Name(), 0);
  }
  return result;
}

FileResult Move(const Path& from, const Path& to) {
  Place destination;
  if (FileResult located = Locate(to, Reach::Use, destination); !located)
    return Failure("move a file to", to, located.code);
  // One instance owns the data folder, so nobody can slip a file in between the look and the move.
  if (::faccessat(destination.At(), destination.Name(), F_OK, 0) == 0)
    return Failure("move a file to", to, EEXIST);
  return MoveOver(from, to);
}

FileResult MoveOver(const Path& from, const Path& to) {
  Place origin;
  Place destination;
  if (FileResult located = Locate(to, Reach::Use, destination); !located)
    return Failure("move a file to", to, located.code);
  if (FileResult located = Locate(from, Reach::Use, origin); !located)
    return Failure("move a file to", to, located.code);
  if (IsMadeToFail(Operation::Move, to) ||
      ::renameat(origin.At(), origin.Name(), destination.At(), destination.Name()) != 0) {
    return Failure("move a file to", to);
  }
  FlushFolderOf(destination, to);
  return {};
}

FileResult Delete(const Path& file) {
  Place place;
  if (FileResult located = Locate(file, Reach::Use, place); !located)
    return Failure("delete", file, located.code);
  if (IsMadeToFail(Operation::Delete, file) || ::unlinkat(place.At(), place.Name(), 0) != 0)
    return Failure("delete", file);
  return {};
}

FileResult DeleteFolder(const Path& folder) {
  Place place;
  if (FileResult located = Locate(folder, Reach::Use, place); !located)
    return located.code == ENOENT ? FileResult{} : Failure("delete", folder, located.code);
  if (IsMadeToFail(Operation::Delete, folder) || !Remove(place.At(), place.name, 0))
    return Failure("delete", folder);
  return {};
}

FileResult CreateFolder(const Path& folder, Access access) {
  if (FolderExists(folder)) return {};
  if (IsMadeToFail(Operation::CreateFolder, folder)) return Failure("create", folder);
  const mode_t mode = access == Access::OwnerOnly ? kOwnerOnlyFolderMode : kEveryoneFolderMode;
  Place place;
  if (FileResult located = Locate(folder, Reach::Make, place, mode); !located) return located;
  if (!place.folder.IsOpen()) return MakeFolders(folder, mode);
  return Enter(place.folder, place.name, Reach::Make, mode, folder);
}

FileResult SetAside(const Path& path) { return MoveOver(path, path.string() + ".damaged"); }

// Through the file itself, so that a link in its place cannot pass the change on to another.
FileResult MakeOwnerOnly(const Path& file) {
  Place place;
  if (FileResult located = Locate(file, Reach::Look, place); !located)
    return Failure("look at", file, located.code);
  Descriptor opened(place.At(), place.Name(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  struct stat status{};
  if (!opened.IsOpen() || !opened.Status(status)) return Failure("look at", file);
  if ((status.st_mode & kPermissionBits & ~kOwnerOnlyMode) == 0) return {};
  if (!opened.SetMode(status.st_mode & kOwnerOnlyMode)) return Failure("protect", file);
  return {};
}

void KeepLinksOutOf(const Path& folder) {
  std::error_code ignored;
  Path normal = std::filesystem::absolute(folder, ignored).lexically_normal();
  if (!normal.has_filename() && normal.has_parent_path()) normal = normal.parent_path();
  Guarded() = normal;
}

void SetFaultRule(FaultRule rule) { Rule() = std::move(rule); }

}  // namespace Files
