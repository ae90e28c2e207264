/*
 * Keeps the figure in inspectedEntity in front of the main camera on each update, and tracks
 * whether a creature is being inspected. Both showCharacter and dismissInspector destroy the
 * figure that is held. The canvas starts invisible, and dismissing makes it so again.
 */
#include "screens/cards/ui_character_inspector.h"

#include "battle/encounter/objective_controller.h"
#include "battle/sequence/quest_system.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/screens.h"
#include "map/walk/free_roam_controller.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas_group.h"

namespace Vantu {

void UICharacterInspector::OnWake() { Game::setUICharacterInspector(this); }

void UICharacterInspector::OnUpdate() {
  const Ref<Camera> camera = Camera::Main();
  if (!inspectedEntity || !camera) return;
  // Dropping the height keeps the push level when the camera tilts: a forward of (0, -0.6, 0.8)
  // becomes (0, 0, 1), and the figure moves half a unit that way.
  const Vec3 ahead = glm::normalize(camera->Object()->Forward() * Vec3(1, 0, 1));
  inspectedEntity->SetPosition(camera->ViewportToWorld({0.5f, 0.05f, 0.5f}) + 0.5f * ahead);
}

void UICharacterInspector::showCharacter(int /*index*/) {
  const auto objectives = Game::getObjectiveController();
  if ((objectives && objectives->freeRoamCombat) || Game::QuestSystem().isPlayingQuest()) return;
  if (const auto walk = Game::getFreeRoamController()) walk->stopNavigating();
  // The field is emptied before the node is destroyed, so OnUpdate finds nothing to move.
  Destroy(std::exchange(inspectedEntity, {}));
  inspectingCharacter = true;
}

void UICharacterInspector::dismissInspector() {
  inspectingCharacter = false;
  Destroy(std::exchange(inspectedEntity, {}));
  setAlpha(0);
}

void UICharacterInspector::setAlpha(float a) {
  const auto group = Object()->Get<CanvasGroup>();
  group->alpha = a;
  group->takesTouches = a != 0;
}

void UICharacterInspector::levelUpOrEvolveCharacter() { Log::Info("Level up or evolve!"); }

}  // namespace Vantu
