/*
 * Registers the two objective templates, and adds to a battle scene the enemies' HUD and the
 * object that runs its objectives.
 */
#include "content/battle/encounters.h"

#include "battle/encounter/objective_controller.h"
#include "battle/encounter/objective_group.h"
#include "battle/encounter/objective_speech.h"
#include "content/scenes/battle_stage.h"
#include "fx/feedback/enemy_hud_canvas.h"
#include "map/walk/path_controller.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

using namespace Vantu;

namespace {

const ContentRegistration kObjectives([] {
  Template::Register("ObjectiveStandard", [](Node root) {
    root->Add<ObjectiveGroup>()->objectiveType = ObjectiveGroup::ObjectiveType::Standard;
  });
  Template::Register("ObjectiveSpeech", [](Node root) { root->Add<ObjectiveSpeech>(); });
});

}  // namespace

void BuildEncounters(const BattleStage& stage) {
  // A component that the canvas already has is kept, so a second one is not added.
  stage.enemyHudCanvas->GetOrAdd<EnemyHUDCanvas>();

  const Node object = stage.root->AddChild("ObjectiveController");
  // Shares the object with the ObjectiveController and goes on first, so it is already there when
  // that one is added.
  object->Add<PathController>();
  const auto controller = object->Add<ObjectiveController>();
  controller->objectiveDistance = 4.5f;
  controller->creatureTargetAudio = AudioClip::Load("enemy_target");
}
