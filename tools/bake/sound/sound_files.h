// What is baked from a score, and from a file of effects.
#pragma once

#include <vector>

#include "support/files.h"

namespace Bake {

std::vector<File> BakeTune(const Path& file);
std::vector<File> BakeEffects(const Path& file);

}  // namespace Bake
