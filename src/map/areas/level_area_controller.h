// Keeps the one area of a wood in which the battle is fought, and answers for it.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Vantu {

class LevelArea;

class LevelAreaController : public Component {
 public:
  static inline Ref<LevelAreaController> instance;

  // One encounter string to a marker.
  void addCreaturesToCombatMarkers(const std::vector<std::string>& creatures);

  // Without an area: none, 0, 0 and true.
  Ref<Vantu::LevelArea> LevelArea() const { return levelArea; }
  int enemyCount() const;
  // The waves not yet beaten.
  int combatObjectiveCount() const;
  bool completedAllCombat() const;

 private:
  Ref<Vantu::LevelArea> levelArea;
};

}  // namespace Vantu
