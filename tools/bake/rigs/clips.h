// Reads the clips in assets/rigs/ and fits them to one figure's bones.
#pragma once

#include <string>
#include <vector>

#include "platform/skeleton/skeleton_data.h"
#include "support/files.h"

namespace Bake {

// The plan's clips (none if `plan` is empty), then the figure's own if it has a file.
std::vector<SkeletonClip> LoadClips(const Path& assets, const std::string& plan, const std::string& figure,
                                    const std::vector<BoneData>& bones);

// Fails with the place and the reason unless the text is JSON.
void CheckJson(const std::string& text);

}  // namespace Bake
