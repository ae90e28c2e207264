// One wave of a battle: the entities that the party meets together at a combat marker.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace Vantu {

class ObjectiveEnemy;
class ObjectiveEntity;
class ObjectiveSpeech;

class ObjectiveGroup : public Component {
 public:
  enum class ObjectiveType { None, Standard, Chest, Combat, Puzzle };
  using Entities = std::vector<Ref<ObjectiveEntity>>;
  using Enemies = std::vector<Ref<ObjectiveEnemy>>;

  static constexpr Color evolution_tint_color = Color::Hex(0xDBB8E1);

  ObjectiveType objectiveType = ObjectiveType::None;
  // Left to right on the screen, once the party has arrived. A dying enemy stays until it bursts.
  Entities entities;
  float eventDistance = 0;
  // Where new entities are put, and the point that they are lined up around.
  Vec3 position;
  Vec3 futurePoint;
  int stageIndex = 0;
  Node cameraTarget;
  // The tag of what is said when the wave is beaten; empty for nothing.
  std::string completionSpeech;
  bool performingCompletionDialogue = false;
  // True for the whole of the boss upgrade.
  bool evolvingCreatures = false;

  // ---- Building the wave

  // Empty when there is no such template, or it is not an enemy's.
  Ref<ObjectiveEnemy> addEntity(const std::string& name, int level, int evolutionLevel,
                                int attackCounter = 0);
  Ref<ObjectiveSpeech> addSpeech(std::string_view name);
  // The scale at which an entity's figure stays on the screen beside its neighbours, where it stands now: 1
  // if it fits as it is. There is more room farther back. Its own width is its drawing's, whatever scale it
  // has.
  float fitToLane(const ObjectiveEntity& entity) const;
  void removeEntity(Ref<ObjectiveEntity> entity);
  // Lines the entities up across that direction.
  void setPosition(Vec3 midPosition, Vec3 facingDirection);
  // Lines them up across the path, some way ahead of the party.
  void setPosition(Vec3 midPosition);
  void setCompletionSpeech(std::string speech) { completionSpeech = std::move(speech); }

  Vec3 getPosition() const { return position; }
  Vec3 getFocalPosition() const;
  int entityCount() const { return static_cast<int>(entities.size()); }
  const Entities& getObjectiveEntities() const { return entities; }
  Ref<ObjectiveEntity> bestEntityForTile() const { return entities.at(0); }
  int getStageIndex() const { return stageIndex; }
  void setStageIndex(int index) { stageIndex = index; }
  Node getCameraTarget() const { return cameraTarget; }
  void setCameraTarget(Node target) { cameraTarget = target; }

  // ---- Its enemies. The lists are copies: after a wait ask again, or test each enemy before using it.

  Enemies getObjectiveEntitiesStillAlive() const;
  // The dying too.
  Enemies getCurrentEnemies() const;
  // Those that will outlive the attacks already flying at them.
  int getAttackableEnemiesCount() const;
  // The dying too.
  int getAliveEnemyCount() const { return entityCount(); }
  bool enemiesDying() const;
  bool combatCompleted() const;
  bool hasFinishedNameIntro() const;
  bool playerMayPass() const;
  bool isComplete() const { return true; }
  float performAction() const { return 0; }

  // ---- Passed on to each entity

  void playerArrived();
  void incomingPlayer();
  void playerLeaving();
  // Only while the board could attack.
  void touchBegan(Vec3 touchPosition);
  void postPlayerTurn();
  void refreshEstimatedHealth();
  void createExclamation();

  // ---- The player's target

  void sortEnemiesLeftToRight();
  // Moves the selection on when the selected enemy is as good as dead and another is not.
  Ref<ObjectiveEnemy> getSelectedOrBestEnemy();
  // Selects whichever will strike first.
  void selectBestEnemy(bool playerSelected);

  // False when there is nothing to say.
  bool performCompletionSpeech();
  // The Queen appears, and every enemy evolves. Wait while evolvingCreatures.
  void upgradeToBossBattle();

 private:
  // The way that the row faces, and across it from its left to its right.
  Vec3 lineFacing{0, 0, 1};
  Vec3 lineSide{1, 0, 0};
  // From one entity's middle to the next, as they were lined up; 0 for one alone.
  float laneWidth = 0;

  void LineUp(Vec3 facingDirection);

  Routine bossBattleAnimation();
  Node SummonBossFigure() const;
  Routine WashWithPotion(Node bossFigure);
  Routine evolveEnemies();
  Ref<ObjectiveEnemy> AddEvolvedForm(ObjectiveEnemy& old);
  Routine GrantBossHealth();
};

}  // namespace Vantu
