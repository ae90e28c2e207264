// What every reward screen does to the map behind it.
#pragma once

#include "game/scene.h"
#include "map/village/rpg_map_controller.h"

namespace Vantu {

// Held, the map is blurred and cannot be moved. Off the map this does nothing.
inline void HoldMapStill(bool held) {
  if (const auto map = Game::getMapController()) map->setMovementEnabled(!held, /*blur=*/held);
}

}  // namespace Vantu
