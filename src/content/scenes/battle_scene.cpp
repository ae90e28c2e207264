// The battle locations. They differ only in their wood; components wake in the order of this list.

#include "content/battle/battle_notices.h"
#include "content/battle/encounters.h"
#include "content/board/board.h"
#include "content/dialogue/dialogue.h"
#include "content/kit/sorting.h"
#include "content/prizes/prizes.h"
#include "content/scenes/battle_stage.h"
#include "content/screens/battle_screens.h"
#include "content/shop/shop.h"
#include "content/startup/scene_basics.h"
#include "content/team/special_stage.h"
#include "content/tutorials/tutorials.h"
#include "content/woods/woods.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"

namespace {

// The order is a dependency chain as well as a waking order. BuildBattleHud copies
// stage.powerDialog and looks at stage.board while it runs, so whatever fills those fields has to
// come before it; with no board set, it skips that link. The team spinner follows the HUD, and the
// prize wheel follows the spinner.
void BuildBattleScene(Node root, const char* location) {
  AddSceneBasics(root, GameStages::Battle);
  BattleStage stage = BuildBattleStage(root, location);
  BuildWood(stage);
  BuildBoard(stage);
  BuildSpecialStage(stage);
  BuildEncounters(stage);
  BuildBattleHud(stage);
  BuildBattleShop(stage);
  BuildTeamSpinner(stage);
  BuildPrizeWheel(stage);
  BuildBattleNotices(stage);
  AddSpeakerDialogue(root, stage.camera2D, Sorting::Popups);
  AddMarkerBubble(root, stage.camera2D);
  BuildTutorials(stage);
}

const ContentRegistration kBattleScenes([] {
  for (const char* location : {"Underwood", "Gloomwood"}) {
    // The lambda copies the pointer, not the text. That holds because each name is a string
    // literal, which outlives the loop.
    Scenes::Register(location, [location](Node root) { BuildBattleScene(root, location); });
  }
});

}  // namespace
