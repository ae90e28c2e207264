/*
 * Picks the one area whose name matches the target location when it wakes, destroys the others,
 * and from then on passes creatures and questions about the waves to it. If no name matches,
 * levelArea stays empty and the queries give their answers for having no area.
 */
#include "map/areas/level_area_controller.h"

#include "developer/game_debugger.h"
#include "game/scene.h"
#include "map/areas/level_area.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace Vantu {

void LevelAreaController::OnWake() {
  instance = this;
  for (const Node area : levelAreaChildren) {
    const bool chosen = area->Name() == Game::getTargetArea();
    area->SetActive(chosen);
    if (chosen) {
      levelArea = area->Get<Vantu::LevelArea>();
    } else {
      Destroy(area);
    }
  }
}

void LevelAreaController::OnStart() {
  if (!TextureLoadCamera) return;
  TextureLoadCamera->Render();
  TextureLoadCamera->Object()->SetActive(false);
}

void LevelAreaController::addCreaturesToCombatMarkers(const std::vector<std::string>& creatures) {
  // While a fly-through is being recorded the creatures are dropped here, so the markers get none
  // from this call.
  const bool flyingThrough = GameDebugger::instance && GameDebugger::instance->recordFlyThrough;
  if (levelArea && !flyingThrough) levelArea->addCreaturesToCombatMarkers(creatures);
}

int LevelAreaController::enemyCount() const { return levelArea ? levelArea->enemyCount() : 0; }

int LevelAreaController::combatObjectiveCount() const {
  return levelArea ? levelArea->combatObjectiveCount() : 0;
}

bool LevelAreaController::completedAllCombat() const { return !levelArea || levelArea->completedAllCombat(); }

}  // namespace Vantu
