// A save as text: one flat JSON object, the same on the device and in the cloud.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "game/save/save_game_data.h"

// All but ToJson throw when they fail.
namespace Vantu::SaveGameJsonSerializer {

std::string ToJson(const Orvia::SaveGameData& data);
void ToFile(const Orvia::SaveGameData& data, const std::filesystem::path& path);

Orvia::SaveGameData FromJson(std::string_view text);
Orvia::SaveGameData FromFile(const std::filesystem::path& path);

}  // namespace Vantu::SaveGameJsonSerializer
