// Walks the party through a wood, and is its eyes. Reached as Game::getFreeRoamController().
#pragma once

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace Vantu {

class FreeRoamController : public Component {
 public:
  static inline Ref<FreeRoamController> instance;

  // On the path, not at the eye.
  Vec3 teamPosition;

  void onLevelStart();
  void stepForwards();
  void stopSteppingForwards();
  bool isSteppingForwards() const;
  void setMovementEnabled(bool enabled, bool blur);
  Vec3 getTeamPosition() const { return teamPosition; }
  void stopNavigating();

  void beginFreeRoamCombat(Vec3 position, Node combatMarker);
  void endFreeRoamCombat();

  void rumbleCamera(float lengthOfTime);
  void enableScreenBlur(bool blur);
  void StartZoomIn(Vec3 focusPoint);
  void StartZoomOut();
};

}  // namespace Vantu
