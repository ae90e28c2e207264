// The folder that holds everything the game writes: saves, settings, service state and logs.
#pragma once

#include "platform/device/files.h"

namespace DataFolder {

// $XDG_DATA_HOME/orvia-sorvane, or ~/.local/share/orvia-sorvane.
std::filesystem::path Default();

// Creates the folder and claims it until the process ends or another folder is opened. Fails, with a
// line fit to show the player, when it cannot be written or another instance has claimed it.
FileResult Open(const std::filesystem::path& folder);

// The open folder. A process that opens none (a test, a tool) gets a scratch folder that is removed
// at exit, so it can never touch a player's saves by accident.
const std::filesystem::path& Path();

// Changes whenever a folder is opened; whoever caches a file's contents reads it again then.
int Generation();

}  // namespace DataFolder
