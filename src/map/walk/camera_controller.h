// Marks a camera as the party's eyes.
#pragma once

#include "platform/scene/component.h"

namespace Vantu {

class FreeRoamController;

class CameraController final : public Component {
 public:
  Ref<FreeRoamController> TheFRC;

  void SetFreeRoamController(Ref<FreeRoamController> frc) { TheFRC = frc; }
};

}  // namespace Vantu
