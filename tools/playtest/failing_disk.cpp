/*
 * Makes chosen file operations in the data folder fail, to show how saving copes with a bad disk.
 * The parsers turn text into a DiskFault, one numbered operation within a save, or a DiskOutage, a
 * range of saves. FailingDisk installs a rule that asks State::ShouldFail about each operation,
 * and State counts saves by watching the temporary save being opened. The rule and the FailingDisk
 * share the State, whose mutex guards the counts that Report later reads.
 */
#include "playtest/failing_disk.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/device/data_folder.h"
#include "platform/time/time.h"

namespace {

using Files::Operation;

// Serves both ways: ParseDiskFault looks up names here and NameOf finds them for the report.
constexpr std::array kOperationNames{
    std::pair{Operation::Read, "Read"},     std::pair{Operation::Open, "Open"},
    std::pair{Operation::Write, "Write"},   std::pair{Operation::Flush, "Flush"},
    std::pair{Operation::Close, "Close"},   std::pair{Operation::Move, "Move"},
    std::pair{Operation::Delete, "Delete"}, std::pair{Operation::CreateFolder, "CreateFolder"},
};

std::string_view NameOf(Operation operation) {
  for (const auto& [value, name] : kOperationNames) {
    if (value == operation) return name;
  }
  return "?";
}

constexpr double kSaveSeconds = 1;
constexpr std::string_view kTemporarySave = "playersave_temp.data";
// The playtest's own, not the game's.
constexpr std::string_view kClockFile = "playtest_clock.json";

}  // namespace

DiskFault ParseDiskFault(std::string_view text) {
  const auto colon = text.find(':');
  const std::string_view kind = text.substr(0, colon);
  DiskFault fault;
  const auto named = std::ranges::find(kOperationNames, kind,
                                       [](const auto& entry) { return std::string_view(entry.second); });
  // The colon is tested before it is used below, because npos + 1 wraps round to 0 and would read
  // the whole text as the count.
  if (named == kOperationNames.end() || colon == std::string_view::npos) {
    throw std::invalid_argument(
        "say an operation (Read, Open, Write, Flush, Close, Move, Delete or "
        "CreateFolder), a colon and a count, as Write:2");
  }
  fault.operation = named->first;
  const std::string_view count = text.substr(colon + 1);
  // The count must be digits to the end, so "2x" and "+2" are refused.
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), fault.nth);
  if (error != std::errc() || end != count.data() + count.size() || fault.nth < 1)
    throw std::invalid_argument("the count must be a whole number from 1");
  return fault;
}

DiskOutage ParseDiskOutage(DiskOutage::Cause cause, std::string_view text) {
  const auto colon = text.find(':');
  DiskOutage outage{.cause = cause};
  const auto read = [](std::string_view number, int& into) {
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), into);
    return error == std::errc() && end == number.data() + number.size() && into >= 1;
  };
  // The range includes both ends: "3:3" means one save, and "6:3" is refused.
  if (colon == std::string_view::npos || !read(text.substr(0, colon), outage.firstSave) ||
      !read(text.substr(colon + 1), outage.lastSave) || outage.lastSave < outage.firstSave) {
    throw std::invalid_argument("say the first save and the last, as 3:6, counting from 1");
  }
  return outage;
}

// Leaves an empty folder under the file's name, so the name is taken by something that cannot be
// written as a file. A missing file is no error.
void PutFolderInPlaceOf(const std::filesystem::path& file) {
  std::filesystem::remove(file);
  std::filesystem::create_directories(file);
}

struct FailingDisk::State {
  std::optional<DiskFault> fault;
  std::optional<DiskOutage> outage;
  std::mutex mutex;
  int saves = 0;
  // Since the start of this save; none counted outside a save. The start of the run is the first.
  int seen = 0;
  // Lets operations in the first second of Time::Real count towards a fault while saves is still
  // 0.
  double saveEnds = kSaveSeconds;
  std::vector<std::string> failed;
  int failedInOutage = 0;

  // Sets errno to what such a disk would answer.
  bool FailsInOutage(Operation operation) {
    using enum Operation;
    // For 3:6, failures begin with the opening of the third temporary save and last until the
    // seventh is opened, with no limit of a second. ShouldFail already holds the mutex here.
    if (saves < outage->firstSave || saves > outage->lastSave) return false;
    const bool full = outage->cause == DiskOutage::Cause::Full;
    // A full disk refuses only writes. The other cause refuses whatever opens a file or changes
    // the folder, while reads, writes, flushes and closes go through.
    const bool fails =
        full ? operation == Write
             : operation == Open || operation == Move || operation == Delete || operation == CreateFolder;
    if (!fails) return false;
    ++failedInOutage;
    errno = full ? ENOSPC : EACCES;
    return true;
  }

  bool ShouldFail(Operation operation, const Files::Path& path) {
    const Files::Path& folder = DataFolder::Path();
    // Paths are compared part by part, so with a folder /a/b the file /a/b/c is inside and /a/bc
    // is not.
    if (std::ranges::mismatch(folder, path).in1 != folder.end() || path.filename() == kClockFile)
      return false;

    const std::scoped_lock lock(mutex);
    const double now = Time::Real();
    if (operation == Operation::Open && path.filename() == kTemporarySave) {
      // Counted before any failure is decided, so a save that cannot even open its file still
      // moves an outage towards its end.
      ++saves;
      seen = 0;
      saveEnds = now + kSaveSeconds;
    }
    // An outage takes the place of any fault. Without an outage the fault must be set, as the next
    // line reads it.
    if (outage) return FailsInOutage(operation);
    if (now > saveEnds || operation != fault->operation) return false;
    // The count starts again with each save, so Write:2 fails the second write of every save, and
    // the third goes through. With once, the first failure recorded is also the last.
    if (++seen != fault->nth || (fault->once && !failed.empty())) return false;
    failed.push_back(fmt::format("{} {}", NameOf(operation), path.lexically_relative(folder).string()));
    return true;
  }
};

FailingDisk::FailingDisk(std::optional<DiskFault> fault, std::optional<DiskOutage> outage)
    : _state(std::make_shared<State>()) {
  _state->fault = fault;
  _state->outage = outage;
  // The rule holds its own share of the State, which therefore lives as long as the rule does.
  Files::SetFaultRule([state = _state](Operation operation, const Files::Path& path) {
    return state->ShouldFail(operation, path);
  });
}

FailingDisk::~FailingDisk() { Files::SetFaultRule({}); }

void FailingDisk::Report(Json& report) const {
  const std::scoped_lock lock(_state->mutex);
  Json::Array failed;
  for (const auto& operation : _state->failed) failed.push_back(operation);
  report.Set("savesSeen", _state->saves);
  // Stays empty during an outage, whose failures are only counted.
  report.Set("failedFileOperations", std::move(failed));
  if (_state->outage) report.Set("failedInOutage", _state->failedInOutage);
}
