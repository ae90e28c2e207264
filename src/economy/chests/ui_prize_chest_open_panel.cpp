/*
 * Covers the map's canvas and holds the map still until dismissPanel lets it go and destroys the
 * cover.
 */
#include "economy/chests/ui_prize_chest_open_panel.h"

#include "economy/hold_map_still.h"
#include "platform/scene/scene_object.h"

namespace Vantu {

void UIPrizeChestOpenPanel::show(int /*slotIndex*/) {
  Object()->SetParent(RPGMapController::GameCanvas);
  HoldMapStill(true);
}

void UIPrizeChestOpenPanel::dismissPanel() {
  HoldMapStill(false);
  Destroy(Object());
}

}  // namespace Vantu
