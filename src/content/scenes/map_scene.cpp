// The world map. Components wake in the order of this list.

#include "content/audio/scene_audio.h"
#include "content/dialogue/dialogue.h"
#include "content/kit/sorting.h"
#include "content/map_screens/map_screens.h"
#include "content/online/online_views.h"
#include "content/prizes/prizes.h"
#include "content/scenes/map_stage.h"
#include "content/shop/shop.h"
#include "content/startup/scene_basics.h"
#include "content/story/story_views.h"
#include "content/village/village.h"
#include "game/scenes/scene_names.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"

namespace {

void BuildMapScene(Node root) {
  AddSceneBasics(root, GameStages::Map);
  MapStage stage = BuildMapStage(root);
  AddSceneAudio(root, "music_map");
  BuildStory(stage);
  BuildTaskBook(stage);
  BuildMapScreens(stage);
  BuildGifts(stage);
  BuildChestSlots(stage);
  BuildPrizeWheel(stage);
  AddSpeakerDialogue(root, stage.camera2D, Sorting::Popups);
  DockGoldMeter(root, Anchor::TopRight, {-77, -32});
  AddNoLivesPanel(stage.uiCanvas);

  // Late: the fog asks the task controller, and the daylight gathers up all that shows by day or by night.
  BuildVillage(stage);
  // It shows the HUD as it wakes, so all of that must be awake already.
  OnlineViews::AddSurveyPrompt(stage.uiCanvas);
}

const ContentRegistration kMapScene([] { Scenes::Register(SceneNames::kMap, BuildMapScene); });

}  // namespace
