// One of the map's four places for a chest.
#pragma once

#include "platform/scene/component.h"

namespace Vantu {

class UIChestSlot : public Component {
 public:
  // From what the player has in this slot now.
  void updateChestSlotStatus(bool canForceOtherChestsToUpdate);
};

}  // namespace Vantu
