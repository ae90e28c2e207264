// The walk, in the real woods.

#include <gmock/gmock.h>

#include "battle/encounter/objective_controller.h"
#include "battle/encounter/objective_group.h"
#include "battle/enemy/objective_enemy.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/areas/level_area.h"
#include "map/areas/level_area_controller.h"
#include "map/areas/marker_combat.h"
#include "map/areas/marker_dialogue.h"
#include "map/props/door_locked.h"
#include "map/walk/free_roam_controller.h"
#include "platform/input/input_feed.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/time/time.h"
#include "platform/widgets/graphics/label.h"
#include "support/booted_game.h"
#include "tasks/dialogue/speech.h"
#include "tasks/dialogue/ui_character_dialogue.h"
#include "tasks/dialogue/ui_panel_dialogue.h"

using namespace Vantu;

namespace {

// Three waves, and no script or speech.
constexpr int kPlainBattle = 5;

// Boots the game for each test and puts the party in a chosen wood, already walking. A test fails
// at the end if any exception was logged on the way, even when its own checks passed.
class Wood : public testing::Test {
 protected:
  void SetUp() override { BootGame(); }
  void TearDown() override { EXPECT_EQ(Log::Count(Log::Level::Exception), 0); }

  // The target has to be set before the scene loads, and the controllers are fetched a few frames
  // after. The last line starts the walk, so tests that want the party held must stop it
  // themselves. For a location that does not exist, area stays empty.
  void Enter(std::string scene = "Underwood", std::string location = "RIVERBED") {
    Game::Player().ForceBattleIndex(kPlainBattle);
    Game::setTargetLevelAndStartNode(scene, location, "FORWARDS");
    Scenes::Load(scene);
    StepFrames(3);
    walk = Game::getFreeRoamController();
    area = LevelAreaController::instance->LevelArea();
    markers = FindAll<MarkerCombat>();
    walk->stepForwards();
  }
  // A marker that is switched off starts no fight, so the party walks past it.
  void IgnoreEnemies() {
    for (const auto& marker : markers) marker->SetEnabled(false);
  }
  // The path out of the default start runs along z at x = 0, so z alone says how far ahead the
  // object stands.
  Node PutOnPath(float z) {
    const Node object = SceneObject::Create("On the path");
    object->SetPosition({0, 0.5f, z});
    return object;
  }
  static void TapScreen() {
    InputFeed::Tap(Screen::Size() / 2.f);
    StepFrames(3);
  }

  Ref<FreeRoamController> walk;
  Ref<LevelArea> area;
  std::vector<Ref<MarkerCombat>> markers;
};

TEST_F(Wood, EveryAreaIsWalkedPastEachMarkerToItsDeadEnd) {
  const std::map<std::string, std::vector<std::string>> woods{
      {"Underwood", {"TOADSTOOLCHASE", "TICKTOCKTRAIL", "TULGEYWOOD", "RIVERBED"}},
      {"Gloomwood", {"GRAVEYARD", "VINES_PATH", "CHESHIRES_TREE", "TOMB"}}};
  for (const auto& [scene, locations] : woods) {
    for (const std::string& location : locations) {
      SCOPED_TRACE(location);
      Enter(scene, location);
      IgnoreEnemies();
      ASSERT_EQ(markers.size(), 3u);
      for (const auto& marker : markers) {
        // The markers are awaited one after another, so the list has to be in walking order: the
        // party does not turn back for one it has passed.
        ASSERT_TRUE(StepUntil(
            [&] { return glm::distance(walk->teamPosition, marker->Object()->Position()) < 0.3f; }));
      }
      // The path empties when there is nowhere further to go.
      ASSERT_TRUE(StepUntil([&] { return !walk->pathToTravel; }));

      const Vec3 end = walk->teamPosition;
      // Asking for another step at the dead end must leave the party exactly where it is.
      walk->stepForwards();
      StepSeconds(0.5f);
      EXPECT_EQ(walk->teamPosition, end);
      // The camera still looks mostly along z, so it has not swung round at the end.
      EXPECT_GT(Camera::Main()->Object()->Forward().z, 0.8f);
    }
  }
}

TEST_F(Wood, ThePartyStopsAtTheFirstWaveAndTheCameraComesToRest) {
  Enter();
  ASSERT_TRUE(StepUntil([&] { return markers[0]->performingCombat; }));
  EXPECT_EQ(Game::getObjectiveController()->getCurrentObjective(), markers[0]->getCombatGroup());
  // Gives the camera time to settle before its pose is recorded.
  StepSeconds(3);

  const Node eye = Camera::Main()->Object();
  const Mat4 rest = eye->LocalToWorld();
  StepSeconds(1);
  // The whole matrix is compared exactly, so even a slight drift or sway during that second would
  // fail.
  EXPECT_EQ(eye->LocalToWorld(), rest);
  // The party halts at the marker's radius rather than on top of it.
  EXPECT_NEAR(glm::distance(walk->teamPosition, markers[0]->Object()->Position()), markers[0]->combatRadius,
              0.2f);
  // In viewport terms 0.5 is the middle across, so the wave stands centred.
  EXPECT_NEAR(Camera::Main()->WorldToViewport(markers[0]->Object()->Position()).x, 0.5f, 0.03f);
}

TEST_F(Wood, AWaveStepsOutFromLeftToRight) {
  // The second wave is a pair.
  Enter();
  // With the first marker off, the party goes on to the second.
  markers[0]->SetEnabled(false);
  const auto marker = markers[1];
  ASSERT_TRUE(StepUntil([&] { return marker->performingCombat; }));
  EXPECT_LE(glm::distance(walk->teamPosition, marker->Object()->Position()), marker->combatRadius);
  const auto enemies = marker->enemies;
  ASSERT_GE(enemies.size(), 2u);

  // A value of -1 means not seen yet, so that only the first frame of each spawn clip is kept.
  std::vector<float> seenAt(enemies.size(), -1);
  // Runs for two seconds of game time, looking at each enemy once a frame.
  for (const float end = Time::Now() + 2; Time::Now() < end; StepFrames(1)) {
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      const auto clip = enemies[i]->skeletonAnimation->CurrentClip();
      if (seenAt[i] < 0 && clip && clip->name == "spawn") seenAt[i] = Time::Now();
    }
  }
  for (std::size_t i = 1; i < enemies.size(); ++i) {
    EXPECT_LT(Camera::Main()->WorldToScreen(enemies[i - 1]->Object()->Position()).x,
              Camera::Main()->WorldToScreen(enemies[i]->Object()->Position()).x);
    // Each enemy starts 0.35 seconds after its left neighbour. One that never spawned keeps its -1
    // and fails here as well.
    EXPECT_NEAR(seenAt[i] - seenAt[i - 1], 0.35f, 0.02f) << i;
  }
}

TEST_F(Wood, APauseOrAHeldCameraOnlyPutsOffTheWalk) {
  Enter();
  StepSeconds(0.3f);
  const Vec3 stood = walk->teamPosition;
  walk->setMovementEnabled(false, false);
  StepSeconds(1);
  walk->setMovementEnabled(true, false);
  // The first claim on the camera succeeds and a second is refused while it is held, even from the
  // same object.
  EXPECT_TRUE(walk->setCameraOverrideObject(walk->Object()));
  EXPECT_FALSE(walk->setCameraOverrideObject(walk->Object()));
  StepSeconds(1);
  // Two causes are covered in turn: movement was off for the first second, and for the next it was
  // on again but the camera was held.
  EXPECT_EQ(walk->teamPosition, stood);

  // An empty object releases the camera. The walk then picks up by itself, with no new call to
  // stepForwards.
  walk->setCameraOverrideObject({});
  StepSeconds(0.5f);
  EXPECT_GT(walk->teamPosition.z, stood.z + 1);
}

TEST_F(Wood, EncountersWrapAfterThreeMarkersAndSkipWhatMakesNoSense) {
  Enter();
  const int before = area->enemyCount();
  const int firstBefore = markers[0]->enemyCount();
  // One entry goes to each marker in turn, so the fourth wraps round to the first. The stray
  // colons add nothing, the bat still joins although its level cannot be read, and the empty third
  // entry adds no enemy. That makes three: dodo, bat and beetle.
  area->addCreaturesToCombatMarkers({" dodo:2  :: ", "speech:farewell bat:x", "", "beetle:2:7"});

  // The dodo and the beetle join the first wave, after what it held already.
  EXPECT_EQ(area->enemyCount(), before + 3);
  ASSERT_EQ(markers[0]->enemyCount(), firstBefore + 2);
  EXPECT_EQ(markers[0]->enemies[firstBefore]->stats->currentLevel, 2);
  // The beetle's entry has one part too many, so its 2 is not used and it gets level 1.
  EXPECT_EQ(markers[0]->enemies[firstBefore + 1]->stats->currentLevel, 1);
  EXPECT_EQ(markers[1]->getCombatGroup()->completionSpeech, "farewell");
}

TEST_F(Wood, AnUnknownAreaHasNothingToFight) {
  Enter("Underwood", "NOWHERE");
  EXPECT_FALSE(area);
  // Having no area counts as having finished its fights, so nothing waits for a wave that cannot
  // come.
  EXPECT_TRUE(LevelAreaController::instance->completedAllCombat());
  // Nothing is checked after this second except by TearDown, which would catch an exception from
  // the empty area.
  StepSeconds(1);
}

TEST_F(Wood, ALockedDoorStopsThePartyAndThenLetsItThrough) {
  Enter();
  const Node object = PutOnPath(6);
  for (const char* part : {"DoorLeft", "DoorRight", "Chain1", "Chain2", "Chain3", "Chain4"}) {
    // The parts are all in place, under these names, before the door component is added.
    object->AddChild(part)->AddChild("Picture");
  }
  const Node padlock = object->AddChild("Padlock");
  padlock->AddChild("padlock_open");
  padlock->AddChild("padlock_closed");
  const auto door = object->Add<DoorLocked>();

  ASSERT_TRUE(StepUntil([&] { return !door->isLocked; }));
  StepSeconds(0.7f);
  // Unlocking comes first: 0.7 seconds later the door is still shut and the party still waits. By
  // 1.3 seconds it is walking again.
  EXPECT_FALSE(walk->isSteppingForwards() || door->isOpen);
  StepSeconds(0.6f);
  EXPECT_TRUE(walk->isSteppingForwards());
}

TEST_F(Wood, TheWalkGoesOnAfterADialogueMarker) {
  Enter();
  const auto marker = PutOnPath(7)->Add<MarkerDialogue>();
  // Set before the next frame, well ahead of the party's arrival at z = 7.
  marker->dialogueReference = "TUTORIAL_SPEECH_SETS";

  ASSERT_TRUE(StepUntil([&] { return marker->dialogueInProgress; }));
  // The number of lines is not fixed here, so it taps until the dialogue ends, with 20 as a stop
  // against an endless loop. The party must stand still the whole time.
  for (int taps = 0; taps < 20 && !marker->dialogueHasFinished(); ++taps) {
    EXPECT_FALSE(walk->isSteppingForwards());
    StepSeconds(0.5f);
    // Asked again because the dialogue may have ended during the half second, and a tap would then
    // land on the map.
    if (!marker->dialogueHasFinished()) TapScreen();
  }
  // Reaching the first wave shows that the walk resumed without being told to.
  EXPECT_TRUE(StepUntil([&] { return markers[0]->performingCombat; }));
}

TEST_F(Wood, OneTapFinishesALineAndTheNextGoesOn) {
  Enter();
  const auto dialogue = UICharacterDialogue::instance;
  const auto bubble = dialogue->dialoguePanel;
  // The name is set before the line is added, and it appears in place of [NAME] with its own
  // emphasis.
  Game::Player().SetDisplayName("Pip");
  dialogue->addDialogue("Hurry along now, [NAME], for we are terribly, terribly late.");
  // The tag in front chooses who speaks and is not part of the text shown, as the later check on
  // the bubble confirms.
  dialogue->addDialogue("[orvia_1]Coming.");
  dialogue->beginDialogue();

  StepSeconds(1.6f);
  EXPECT_TRUE(dialogue->Object()->Find("card_whiterabbit_1")->IsActive());
  EXPECT_THAT(bubble->dialogueText->text, testing::HasSubstr("<style=emphasis>Pip</style>"));
  // After 1.6 seconds the line is still being written out, and the walk is held meanwhile.
  EXPECT_FALSE(bubble->dialogueComplete() || walk->movementEnabled);
  TapScreen();
  EXPECT_TRUE(bubble->dialogueComplete());

  // The line is complete by now, so this tap moves on to the next one.
  TapScreen();
  StepSeconds(2);
  EXPECT_EQ(bubble->dialogueText->text, "Coming.");
  // Two seconds were enough for the short line to finish, so one tap is all it takes to close the
  // dialogue.
  TapScreen();
  StepSeconds(0.5f);
  EXPECT_FALSE(UICharacterDialogue::IsOpen());
  EXPECT_TRUE(walk->movementEnabled);
}

TEST_F(Wood, LaterAttemptsHearLaterVariantsUntilTheLast) {
  const auto lines = [](int attempt) { return Speech::Lines("TUTORIAL_SPEECH_FIRST_BATTLE", attempt); };
  // Attempts 0 and 1 both hear the first variant and 2 hears the second. Attempt 7 is past the end
  // and gets the last one again.
  EXPECT_EQ(lines(0), lines(1));
  EXPECT_NE(lines(1), lines(2));
  EXPECT_EQ(lines(2), lines(7));
  // An unknown speech gives an empty list rather than an error.
  EXPECT_THAT(Speech::Lines("NO_SUCH_SPEECH", 1), testing::IsEmpty());
}

}  // namespace
