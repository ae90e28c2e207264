/*
 * Chooses, claims and remembers the folder that the game writes in. Open makes the folder, checks
 * that it can be written and locks a file in it, and only then records it in the state that Path
 * and Generation read. Path called before any successful Open settles on a scratch folder, which
 * takes no lock.
 */
#include "platform/device/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <tuple>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/device/scratch_folder.h"

namespace {

constexpr std::string_view kFolderName = "orvia-sorvane";
constexpr std::string_view kLockName = "instance.lock";

struct State {
  std::filesystem::path path;
  int lock = -1;  // The system lets go of it however the process ends.
  int generation = 0;
};

State& Current() {
  static State state;
  return state;
}

std::filesystem::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

FileResult Unwritable(const std::filesystem::path& folder, std::string_view reason) {
  return {
      fmt::format("Cannot write to the data folder {} ({}). Mend its permissions, or choose another "
                  "with --data-dir.",
                  folder.string(), reason)};
}

FileResult Claim(const std::filesystem::path& folder, int& lock) {
  const std::filesystem::path file = folder / kLockName;
  if (Files::Occupied(file) && !Files::IsPlainFile(file)) std::ignore = Files::SetAside(file);
  lock = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (lock < 0) return Unwritable(folder, std::strerror(errno));
  // Only EWOULDBLOCK means that another holds the lock. Any other failure, as on a file system
  // without locks, counts as claimed.
  if (::flock(lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return {};
  ::close(lock);
  return {
      fmt::format("The game is already running on the data folder {}. Close it, or choose another "
                  "folder with --data-dir.",
                  folder.string())};
}

}  // namespace

std::filesystem::path DataFolder::Default() {
  const std::filesystem::path dataHome = FromEnvironment("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over as if unset.
  return (dataHome.is_absolute() ? dataHome : FromEnvironment("HOME") / ".local/share") / kFolderName;
}

FileResult DataFolder::Open(const std::filesystem::path& folder) {
  // Made for the player alone: nobody else may put anything in the way of what the game writes there.
  if (const FileResult created = Files::CreateFolder(folder, Files::Access::OwnerOnly); !created)
    return Unwritable(folder, created.error);
  if (::access(folder.c_str(), W_OK) != 0) return Unwritable(folder, std::strerror(errno));

  State& state = Current();
  std::error_code ignored;
  // Opening the same folder again keeps the lock held: a second flock through a new descriptor
  // would clash with the process's own and report the game as running.
  if (state.lock < 0 || !std::filesystem::equivalent(folder, state.path, ignored)) {
    int lock = -1;
    if (FileResult claimed = Claim(folder, lock); !claimed) return claimed;
    // The old lock goes only once the new one is held, so a failed claim leaves the former folder
    // in use.
    if (state.lock >= 0) ::close(state.lock);
    state.lock = lock;
    state.path = std::filesystem::absolute(folder, ignored);
    Files::KeepLinksOutOf(state.path);
  }
  // Raised for the same folder too, so that reopening it also makes caches stale.
  ++state.generation;
  return {};
}

const std::filesystem::path& DataFolder::Path() {
  if (Current().path.empty()) {
    static const ScratchFolder scratch;
    Current().path = scratch.Path();
    Files::KeepLinksOutOf(scratch.Path());
  }
  return Current().path;
}

int DataFolder::Generation() { return Current().generation; }
