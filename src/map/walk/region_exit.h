// A marked spot at the edge of a wood. The party starts on one of them when the wood has no entrance.
#pragma once

#include "map/props/invisible.h"
#include "map/walk/free_roam_controller.h"

namespace Vantu {

class RegionExit final : public Component {
 public:
  float radius = 0.5f;
  bool hideMesh = true;
  Ref<FreeRoamController> freeRoamController;

 private:
  void OnStart() override {
    freeRoamController = FreeRoamController::instance;
    if (hideMesh) HideMesh(Object());
  }
};

}  // namespace Vantu
