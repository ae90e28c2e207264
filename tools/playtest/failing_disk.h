// Makes one file operation of a save fail, as a failing or full disk would, to show that no such failure
// costs the player more than their last save.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/data/json.h"
#include "platform/device/files.h"

struct DiskFault {
  Files::Operation operation = Files::Operation::Write;
  // Counted among the operations of this kind, from the start of a save.
  int nth = 1;
  // Only in the first save, rather than in every save.
  bool once = false;
};

// Parses "Write:3": the third write of a save. Throws std::invalid_argument for anything else.
DiskFault ParseDiskFault(std::string_view text);

// A spell of saves in which the data folder takes nothing: the disk is full, or the folder has been made
// unwritable. It lasts from the start of one save to the start of the save after the last, counting the
// saves that the run writes from 1, so that whatever else is written in between fails too.
struct DiskOutage {
  enum class Cause { Full, Locked };
  Cause cause = Cause::Full;
  int firstSave = 1;
  int lastSave = 1;  // After it there is room again.
};

// Parses "3:6": from the third save to the sixth.
DiskOutage ParseDiskOutage(DiskOutage::Cause cause, std::string_view text);

// Makes a folder in place of the file, as a player or a cleaner might.
void PutFolderInPlaceOf(const std::filesystem::path& file);

// A save begins when the game starts to write its temporary file, and takes in every operation on the
// data folder in the next game second: the backup, the cloud copy and the settings written with it.
// The first second of the run counts as a save too, for that is when the save and the rest are read.
class FailingDisk {
 public:
  FailingDisk(std::optional<DiskFault> fault, std::optional<DiskOutage> outage);
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;
  ~FailingDisk();

  // The saves seen, and each operation made to fail.
  void Report(Json& report) const;

 private:
  struct State;
  std::shared_ptr<State> _state;
};
