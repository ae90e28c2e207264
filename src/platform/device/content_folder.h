// The read-only folder of baked content that ships with the game.
#pragma once

#include "platform/data/json.h"
#include "platform/device/files.h"

namespace ContentFolder {

// content/ beside the executable, or ../share/orvia from there once installed.
const std::filesystem::path& Path();
void SetPath(std::filesystem::path folder);
bool Exists();

// Names are relative to the folder: "data/balance.json". Nothing when there is no such file.
std::optional<std::string> Read(const std::filesystem::path& name);

// Nothing, too, when the file is not JSON; that is logged.
std::optional<Json> ReadJson(const std::filesystem::path& name);

// The names of the files directly in a sub-folder, sorted, each ready to be read.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder);

}  // namespace ContentFolder
