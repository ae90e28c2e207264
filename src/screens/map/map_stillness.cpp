/*
 * Passes a plain on or off to the map controller, keeping no count here of how many panels asked
 * for stillness.
 */
#include "screens/map/map_stillness.h"

#include "game/scene.h"
#include "map/village/rpg_map_controller.h"

namespace Vantu {

void HoldMapStill() {
  if (const auto map = Game::getMapController()) map->setMovementEnabled(false, /*blur=*/true);
}

void LetMapMove() {
  if (const auto map = Game::getMapController()) map->setMovementEnabled(true, /*blur=*/false);
}

}  // namespace Vantu
