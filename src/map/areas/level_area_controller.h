// Keeps the one area of a wood in which the battle is fought, and answers for it.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

class Camera;

namespace Vantu {

class LevelArea;

class LevelAreaController : public Component {
 public:
  static inline Ref<LevelAreaController> instance;

  // Each is named after its location. Those that the battle is not in are destroyed.
  std::vector<Node> levelAreaChildren;
  // Optional. It draws the area once, unseen, so that its pictures are loaded before play.
  Ref<Camera> TextureLoadCamera;

  // One encounter string to a marker.
  void addCreaturesToCombatMarkers(const std::vector<std::string>& creatures);

  // Without an area: none, 0, 0 and true.
  Ref<Vantu::LevelArea> LevelArea() const { return levelArea; }
  int enemyCount() const;
  // The waves not yet beaten.
  int combatObjectiveCount() const;
  bool completedAllCombat() const;

 private:
  void OnWake() override;
  void OnStart() override;

  Ref<Vantu::LevelArea> levelArea;
};

}  // namespace Vantu
