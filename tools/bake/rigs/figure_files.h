// Everything that is baked from one rigged drawing.
#pragma once

#include <vector>

#include "rigs/figure.h"

namespace Bake {

// A portrait of each form that has one, and the base form's locked silhouette.
std::vector<Picture> DrawPortraits(const std::vector<Figure>& forms);

std::vector<File> BakeFigure(const Path& assets, const Path& file);
// A figure that must also be able to fight.
std::vector<File> BakeCreature(const Path& assets, const Path& file);

}  // namespace Bake
