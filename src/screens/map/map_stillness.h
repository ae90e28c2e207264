// For the panels that cover the map. Both do nothing where there is no map.
#pragma once

namespace Vantu {

// Stops the map and blurs it.
void HoldMapStill();
void LetMapMove();

}  // namespace Vantu
