// One named stretch of a wood, with the markers at which its waves wait.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Vantu {

class ObjectiveEnemy;
class ObjectiveGroup;

class LevelArea final : public Component {
 public:
  // In the order that the party comes to them. Each has a MarkerCombat.
  std::vector<Node> combatMarkers;

  // One string to a wave: "bat beetle:3 speech:tag". A fourth joins the first wave, and so on round.
  void addCreaturesToCombatMarkers(const std::vector<std::string>& creatures);

  bool completedAllCombat() const { return combatObjectiveCount() == 0; }
  int enemyCount() const;
  // The waves not yet beaten.
  int combatObjectiveCount() const;
  std::vector<Ref<ObjectiveEnemy>> EnumerateEnemies(
      const std::function<bool(const ObjectiveEnemy&)>& conditions) const;
  int CalcRemainingEnemyHealth() const;

 private:
  std::vector<Ref<ObjectiveGroup>> Groups() const;
};

}  // namespace Vantu
