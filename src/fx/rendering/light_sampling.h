// The light at a place, for tinting the flat figures that the renderer's own lights do not reach.
#pragma once

#include "platform/math/color.h"
#include "platform/math/vectors.h"

namespace Vantu::ScriptHelpers {

// Each sample casts a ray at every light: not for every frame.

Color GetColorFromLightsAtPosition(Vec3 position);
// Of a ring of samples, and then much paled: a tint for a figure that stands there.
Color GetAverageColorFromLightsAtPosition(Vec3 position, float radius);

}  // namespace Vantu::ScriptHelpers
