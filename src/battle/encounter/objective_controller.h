// Takes a battle from wave to wave: holds the current group and the player's target, moves the layout
// between the walk and the fight, and ends the battle. Reached as Game::getObjectiveController().
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/event.h"
#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace Vantu {

class ObjectiveEnemy;
class ObjectiveGroup;

class ObjectiveController : public Component {
 public:
  // With the last group of the battle.
  Event<Ref<ObjectiveGroup>> LevelCompleted;

  // 1 in the walking view, 0 in the battle layout.
  float fullscreenFactor = 1;
  bool fullscreenMode = true;
  // Seconds that the walking view is held back by, once.
  float fullscreenDelay = 0;
  // How far ahead of the party a group that follows the path stands.
  float objectiveDistance = 0;
  float cameraShakeValue = 0;
  Ref<ObjectiveGroup> currentObjective;
  // Begun and not yet completed, oldest first.
  std::vector<Ref<ObjectiveGroup>> objectives;
  bool freeRoamCombat = false;
  AudioClip creatureTargetAudio;
  // Kept from wave to wave, so it may be long dead.
  Ref<ObjectiveEnemy> selectedEnemy;

  Ref<ObjectiveGroup> getCurrentObjective() const { return currentObjective; }
  bool getFreeRoamCombat() const { return freeRoamCombat; }
  Ref<ObjectiveEnemy> getSelectedEnemy() const { return selectedEnemy; }
  // The player's own choice makes a sound.
  void setSelectedEnemy(Ref<ObjectiveEnemy> enemy, bool playerSelected);

  // ---- The current group's enemies. Without a group these are as with an empty one.

  Ref<ObjectiveEnemy> getSelectedOrBestEnemy();
  // A copy: after a wait ask again, or test each enemy before using it.
  std::vector<Ref<ObjectiveEnemy>> getCurrentEnemies() const;
  int getAttackableEnemiesCount() const;
  void refreshEstimatedHealth();
  bool hasFinishedAllActions() const;
  bool enemyIsDying() const;
  void hideHealthMeters();
  void showHealthMeters();

  // ---- From wave to wave

  void generateQuestObjectives();
  void beginFreeRoamCombat(Ref<ObjectiveGroup> group);
  void endFreeRoamCombat();
  // The party walks on or, after the last wave, the battle is won.
  void completeObjective();
  void finishLevel();
  void onFinishLevelCC();

  // ---- The layout

  void setFullScreen(bool fullscreen, bool includingAvatars = false);
  void rumblePlayerHUD() { cameraShakeValue = 1; }
  float cameraShakeFactor() const;

  // For buttons.
  void dealCardFromDeck();
  void setPlayButtonPressed();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  void SetCurrentObjective(Ref<ObjectiveGroup> group);
  void StepFullscreenTransition();
  void ApplyLayout() const;

  // As shares of the screen.
  Rect fullscreenRect{{0, -0.1f}, {1, 0.9f}};
  Rect originalRect{{0, 0}, {1, 1}};
};

}  // namespace Vantu
