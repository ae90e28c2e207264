// Plays a recipe.
#pragma once

#include "sound/recipe.h"
#include "sound/samples.h"

namespace Bake {

// The seed chooses the noise.
Samples PlayRecipe(const Recipe& recipe, float semitones, unsigned seed);

}  // namespace Bake
