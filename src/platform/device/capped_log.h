// A file of lines that cannot fill the disk: at its cap it becomes "<name>.1" and a new one is begun.
#pragma once

#include <filesystem>
#include <string_view>

class CappedLog {
 public:
  static constexpr std::uintmax_t kDefaultCap = 1 << 20;

  // The name is relative to the data folder.
  explicit CappedLog(std::filesystem::path name, std::uintmax_t capInBytes = kDefaultCap);

  // False when the line could not be written.
  bool Append(std::string_view line);

  std::filesystem::path File() const;

 private:
  std::filesystem::path _name;
  std::uintmax_t _cap;
};

// From now on the game's log also goes to logs/game.log in the data folder.
void StartLogFile();
