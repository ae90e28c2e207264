// Files that survive a crash or a power cut. Nothing here throws, every write reaches the disk before
// it reports success, and every failure is reported. Nothing is ever written through a link: a link in the
// place of a file being written is set aside as "<name>.damaged". So is a link where one of the data
// folder's folders belongs, when anything is written there, and the real folder is made; to what only
// looks, such a link leads nowhere.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// True on success; otherwise `error` names the operation, the file and the reason.
struct [[nodiscard]] FileResult {
  std::string error;
  // What the system answered, as errno does: ENOSPC for a full disk, EACCES for a folder it may not write.
  int code = 0;

  explicit operator bool() const { return error.empty(); }
};

namespace Files {

using Path = std::filesystem::path;

enum class Access { Everyone, OwnerOnly };

// The folder whose folders are never reached through a link: the data folder. Paths elsewhere, and the
// folders above it, are taken as they are given.
void KeepLinksOutOf(const Path& folder);

// A regular file, or a link to one.
bool Exists(const Path& file);
// A regular file itself, and not a link to one.
bool IsPlainFile(const Path& file);
// Anything at all: a file, a folder, a link that leads nowhere, a pipe.
bool Occupied(const Path& path);
bool FolderExists(const Path& folder);

// The files directly in a folder, sorted by name; none when it cannot be read.
std::vector<Path> List(const Path& folder);

// The whole file, byte for byte.
std::optional<std::string> Read(const Path& file, std::string* error = nullptr);
// No more than the first `most` bytes of a plain file: a link is refused, as a folder is.
std::optional<std::string> ReadPlain(const Path& file, std::size_t most = SIZE_MAX,
                                     std::string* error = nullptr);

// Writes a new file in the place of the old, which a failure may leave cut short. The new file is made
// afresh, and only where nothing stands, so it is wholly the game's.
FileResult Write(const Path& file, std::string_view contents, Access access = Access::Everyone);

// Adds to the end of the file, making it when it is missing. For a log: it is not flushed, which would
// take too long for every line.
FileResult Append(const Path& file, std::string_view contents);

// Writes beside the file and renames, so the file is always wholly old or wholly new. Creates the
// folder when it is missing.
FileResult Replace(const Path& file, std::string_view contents, Access access = Access::Everyone);

FileResult Move(const Path& from, const Path& to);      // Fails when `to` exists.
FileResult MoveOver(const Path& from, const Path& to);  // Replaces `to` in one step.
FileResult Delete(const Path& file);                    // Fails when there is no such file.
// With everything in it. A link in it goes, and what the link leads to stays. No folder is no failure.
FileResult DeleteFolder(const Path& folder);
// With its parents; it may exist already. The folders it makes are the owner's alone when so asked.
FileResult CreateFolder(const Path& folder, Access access = Access::Everyone);
// Moves whatever is there, a link itself and not what it leads to, out of the way to "<name>.damaged".
FileResult SetAside(const Path& path);
// Takes away what others may do with a file that the owner alone should read.
FileResult MakeOwnerOnly(const Path& file);

// For tests: every operation but Append asks the rule first, and fails when it answers true, with the errno
// that the rule set or else EIO. A move is asked about its destination. A failed Write leaves half the
// contents behind, and answers ENOSPC, as a full disk would.
enum class Operation { Read, Open, Write, Flush, Close, Move, Delete, CreateFolder };
using FaultRule = std::function<bool(Operation, const Path&)>;
void SetFaultRule(FaultRule rule);

}  // namespace Files
