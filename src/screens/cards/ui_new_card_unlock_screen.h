// Presents a creature that has just joined the player.
#pragma once

#include "platform/scene/component.h"

namespace Vantu {

class UINewCardUnlockScreen : public Component {
 public:
  // The victory screen follows when it is closed.
  void show();
};

}  // namespace Vantu
