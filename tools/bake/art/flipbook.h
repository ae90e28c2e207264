// Turns one drawing with keyed attributes into a grid of frames.
#pragma once

#include <pugixml.hpp>

#include "art/picture.h"

namespace Bake {

// Fills in the picture's bitmap and its grid.
void DrawFlipbook(const pugi::xml_document& isolated, int frames, bool loops, Picture& picture);

}  // namespace Bake
