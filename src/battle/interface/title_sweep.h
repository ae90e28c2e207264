// How a title crosses the battle: it rushes in from the right as it appears, drifts past the middle, and
// is whisked away to the left as it fades. The boss's announcement and each enemy's name go this way.
#pragma once

#include <functional>

#include "platform/routines/routine.h"

namespace Vantu::TitleSweep {

// Called on each frame with the title's offset from the middle, in its parent's units, and its opacity.
using Place = std::function<void(float offset, float opacity)>;

Routine Cross(Place place);

}  // namespace Vantu::TitleSweep
