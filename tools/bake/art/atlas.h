// Packs pictures on to texture pages.
#pragma once

#include <string>
#include <vector>

#include "art/picture.h"
#include "support/files.h"

namespace Bake {

// The extension of the file that lists one atlas's pages. All such lists make up the sprite index.
inline constexpr std::string_view kPageListExtension = ".pages";

// Adds the pages, and their list, to `files`. Returns how many pages it took.
int PackAtlas(const std::string& name, const std::vector<Picture>& pictures, std::vector<File>& files);

}  // namespace Bake
