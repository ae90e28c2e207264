// Carries a save to and from a bug report or a test, as one quoted line of plain ASCII.
#pragma once

#include <string>
#include <string_view>

#include "game/save/save_game_data.h"

namespace Orvia::Persistence {

struct SaveGameSnapshotAsset {
  SaveGameData data = SaveGameData::Create();

  // Writes the line to the log, from where it can be copied.
  void CopyToClipboard() const;
  // A line that holds no save leaves `data` as it was, with a warning.
  void Load(std::string_view escapedText);
};

}  // namespace Orvia::Persistence
