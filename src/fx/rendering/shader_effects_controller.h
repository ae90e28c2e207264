// Gives every shader the game time, as saw-teeth of eight lengths that keep their precision for ever:
// "_Vantu_Time" (half a second to 16 seconds) and "_Vantu_Time_Slow" (64 to 512).
#pragma once

#include "platform/scene/component.h"

namespace Vantu {

class ShaderEffectsController final : public Component {
  void OnUpdate() override;
};

}  // namespace Vantu
