// The battle locations. They differ only in their wood; components wake in the order of this list.

#include "content/scenes/battle_stage.h"
#include "content/startup/scene_basics.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"

namespace {

void BuildBattleScene(Node root, const char* location) {
  AddSceneBasics(root, GameStages::Battle);
  [[maybe_unused]] BattleStage stage = BuildBattleStage(root, location);
}

const ContentRegistration kBattleScenes([] {
  for (const char* location : {"Underwood", "Gloomwood"}) {
    Scenes::Register(location, [location](Node root) { BuildBattleScene(root, location); });
  }
});

}  // namespace
