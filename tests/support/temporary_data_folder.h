// A fresh data folder for one test, opened as the game's own. Two of them are two devices.
#pragma once

#include <stdexcept>

#include "platform/device/data_folder.h"
#include "platform/device/scratch_folder.h"

class TemporaryDataFolder : public ScratchFolder {
 public:
  TemporaryDataFolder() { Open(); }

  // Makes this the data folder again. Whatever was cached is read afresh, as after a restart.
  void Open() const {
    if (const FileResult opened = DataFolder::Open(Path()); !opened) throw std::runtime_error(opened.error);
  }
};
