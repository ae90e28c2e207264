// Hands the player's timers over to the device while the game is suspended. The first one made lasts for the
// run; any other removes its object.
#pragma once

#include "platform/scene/component.h"

namespace Vantu {

class GameManager : public Component {
 private:
  void OnStart() override;
  void OnAppPause(bool paused) override;
};

}  // namespace Vantu
