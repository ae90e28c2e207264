// A place on the path where one wave waits for the party.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Vantu {

class ObjectiveEnemy;
class ObjectiveGroup;

class MarkerCombat : public Component {
 public:
  Ref<ObjectiveGroup> combatGroup;
  std::vector<Ref<ObjectiveEnemy>> enemies;

  Ref<ObjectiveGroup> getCombatGroup() const { return combatGroup; }
  int enemyCount() const { return static_cast<int>(enemies.size()); }

  void addCreatureToCombatMarker(const std::string& creatureName, int creatureLevel);
  void setCompletionSpeech(std::string speech);
};

}  // namespace Vantu
