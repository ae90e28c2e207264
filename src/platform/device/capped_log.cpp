/*
 * Appends lines to a file in the data folder, moving it aside before a line would take it past its
 * cap, and connects such a file to the log.
 */
#include "platform/device/capped_log.h"

#include "platform/base/log.h"
#include "platform/device/data_folder.h"

CappedLog::CappedLog(std::filesystem::path name, std::uintmax_t capInBytes)
    : _name(std::move(name)), _cap(capInBytes) {}

std::filesystem::path CappedLog::File() const { return DataFolder::Path() / _name; }

bool CappedLog::Append(std::string_view line) {
  const std::filesystem::path file = File();
  // Leaves room for the newline.
  line = line.substr(0, _cap - 1);

  // Made afresh whenever anything but a folder of its own stands in the folder's place.
  if (!Files::CreateFolder(file.parent_path())) return false;
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(file, missing);
  // Counts the newline too: with a cap of 100 and 90 bytes held, 9 more fit exactly, while 10 move
  // the file first.
  if (!missing && size + line.size() >= _cap && !Files::MoveOver(file, file.string() + ".1")) return false;

  return static_cast<bool>(Files::Append(file, std::string(line) + '\n'));
}

void StartLogFile() {
  Log::AddSink([log = CappedLog("logs/game.log")](Log::Level level, std::string_view text) mutable {
    log.Append(Log::PlainLine(level, text));
  });
}
