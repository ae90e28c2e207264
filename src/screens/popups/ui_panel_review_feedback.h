// Asks the player to rate the game with stars.
#pragma once

#include "platform/scene/component.h"

namespace Vantu {

class UIPanel_ReviewFeedback : public Component {
 public:
  void show();
};

}  // namespace Vantu
