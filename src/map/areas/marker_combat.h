// A place on the path where one wave waits for the party, and where the walk turns into a fight.
#pragma once

#include <string>
#include <vector>

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace Vantu {

class ObjectiveEnemy;
class ObjectiveGroup;

class MarkerCombat : public Component {
 public:
  float combatRadius = 3;
  // Enemies of its own, used when no battle has given it any by the time it starts. Each needs a level; the
  // healths may run out early.
  std::vector<std::string> creatureTemplate;
  std::vector<int> creatureLevel;
  std::vector<int> healthOverride;
  // When not empty its own enemies wait hidden for cinematicDropInAnimation, and nearness starts nothing.
  std::string cinematicDropIn;

  Ref<ObjectiveGroup> combatGroup;
  std::vector<Ref<ObjectiveEnemy>> enemies;
  // Each marker fights once.
  bool performingCombat = false;

  Ref<ObjectiveGroup> getCombatGroup() const { return combatGroup; }
  int enemyCount() const { return static_cast<int>(enemies.size()); }

  // A creature that has no figure is left out.
  void addCreatureToCombatMarker(const std::string& creatureName, int level);
  void setCompletionSpeech(std::string speech);
  void sortEnemiesLeftToRight();
  void performCombat();
  Routine cinematicDropInAnimation(Vec3 combatPosition);

 private:
  void OnStart() override;
  void OnFixedStep() override;

  Vec3 Facing() const;
  bool EnsureGroup();
  Ref<ObjectiveEnemy> AddEnemy(const std::string& name, int level);
  void AddOwnEnemies();
  void SpawnOneByOne();

  Vec3 combatPosForward, combatPosBackward;
  bool playSpawnAnimation = false;
  bool readyForCombat = false;
  std::string completionSpeech;
};

}  // namespace Vantu
