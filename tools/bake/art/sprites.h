// Draws the sprites in files of art.
#pragma once

#include <string_view>
#include <vector>

#include "art/picture.h"
#include "support/files.h"

namespace Bake {

std::vector<Picture> DrawSprites(const Path& assets, const std::vector<Path>& files,
                                 std::string_view only = "*");

}  // namespace Bake
