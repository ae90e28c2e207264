// The names that the data gives and the game looks up as text: attacks, powers, clip events, clips,
// sounds and battle locations. Each must be one that the game or the other sources know, or the bake
// fails with the file, the name and the reason.
#pragma once

#include <string>
#include <vector>

#include "support/files.h"

namespace Bake {

// The sources that the check reads, so that it is done again when any of them changes.
std::vector<Path> ReferenceSources(const Path& assets);
// Changes with every name that the game knows.
std::string KnownNamesHash();

void CheckReferences(const Path& assets);

}  // namespace Bake
