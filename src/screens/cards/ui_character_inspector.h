// Holds a creature's figure just in front of the camera, between fights.
#pragma once

#include "platform/scene/component.h"

namespace Vantu {

class UICharacterInspector : public Component {
 public:
  // Stops the walk. Refused while there is fighting.
  void showCharacter(int index);
  void dismissInspector();
  bool isInspectingCharacter() const { return inspectingCharacter; }
  void setAlpha(float a);
  static void levelUpOrEvolveCharacter();

  Node inspectedEntity;

 private:
  void OnWake() override;
  void OnStart() override { setAlpha(0); }
  void OnUpdate() override;

  bool inspectingCharacter = false;
};

}  // namespace Vantu
