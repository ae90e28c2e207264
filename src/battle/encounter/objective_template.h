// A thing on the path, such as a chest, that bars the way until it is opened.
#pragma once

#include "battle/encounter/objective_entity.h"

namespace Vantu {

class ObjectiveTemplate final : public ObjectiveEntity {
 public:
  int health = 0;
  bool defeated = false;

  // No amount of it clears the way.
  void damageHealth(int damage) { health -= damage; }
  // It goes the next time that it is seen.
  void openChest() { defeated = true; }
  bool playerMayPass() const override { return defeated; }

 private:
  void OnWake() override;
  void LeaveIfOpened();
};

}  // namespace Vantu
