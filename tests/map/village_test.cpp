// The map as the game builds it, moved by real touches.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/village/village_plan.h"
#include "core/extensions/text.h"
#include "game/map_light.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/scenes/scene_names.h"
#include "map/village/ai_wanderer.h"
#include "map/village/day_night_controller.h"
#include "map/village/decoration_picking.h"
#include "map/village/fog_of_war.h"
#include "map/village/map_companions.h"
#include "map/village/map_object.h"
#include "map/village/map_page_loader.h"
#include "map/village/rpg_map_controller.h"
#include "map/village/rpg_map_forced_popups.h"
#include "platform/device/time_zones.h"
#include "platform/input/input_feed.h"
#include "platform/render/camera.h"
#include "platform/render/camera_effects.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/graphics/label.h"
#include "platform/widgets/pointer.h"
#include "screens/map/ui_decoration_screen.h"
#include "screens/name/ui_enter_name_dialog.h"
#include "support/booted_game.h"
#include "tasks/tasks_service.h"
#include "tasks/village/task_object.h"

using namespace Vantu;
using namespace std::chrono_literals;

namespace {

constexpr Vec2 kMiddle{320, 600};

// Boots a fresh game for each test, with the time zone set before the boot. Tests call Enter
// before they touch the map; a second call loads the scene anew and replaces the controller held
// here.
class Map : public testing::Test {
 protected:
  Map() {
    TimeZones::SetLocalId("Europe/London");
    BootGame();
    Game::Player().setObjectiveComplete("map_intro");
  }

  // The battle index has to be set before the load. Two frames pass before the page loader is
  // looked up, because the wait uses what it finds straight away, and the controller is fetched
  // only once the page is in.
  void Enter(int battleIndex = 1) {
    Game::Player().ForceBattleIndex(battleIndex);
    Scenes::Load(SceneNames::kMap);
    StepFrames(2);
    ASSERT_TRUE(StepUntil([] { return FindFirst<MapPageLoader>()->IsLoaded(); }));
    map = Game::getMapController();
  }

  // Spreads the movement over ten frames, as a finger would, rather than jumping to the end. With
  // {-100, 0} from the middle, the third move is at {290, 600}. The lift comes one frame after the
  // last move, so the map still has speed when it is let go.
  static void Drag(Vec2 by, Vec2 from = kMiddle) {
    constexpr int kSteps = 10;
    InputFeed::Press(from);
    StepFrames(1);
    for (float step = 1; step <= kSteps; ++step) {
      InputFeed::Move(from + by * step / float{kSteps});
      StepFrames(1);
    }
    InputFeed::Lift(from + by);
    StepFrames(1);
  }

  // The distance from camera to focus point, which is what zooming changes; it starts at 15 and
  // can shrink to 8.
  float CameraReach() const { return glm::distance(map->cameraPosition, map->focusPosition); }

  Ref<RPGMapController> map;
};

TEST_F(Map, GlidesOnAfterADragAndStopsAtThePagesEdge) {
  Enter();
  const float start = map->focusPosition.x;
  // Dragging left pulls the page left, so the focus moves right and its x grows.
  Drag({-100, 0});
  const float released = map->focusPosition.x;
  StepSeconds(1);
  EXPECT_GT(released, start + 1);
  EXPECT_GT(map->focusPosition.x, released + 0.2f);

  // Six drags of 300 pixels the other way are more than the page has room for, so the view must
  // come up against its left edge.
  for (int i = 0; i < 6; ++i) Drag({300, 0});
  const Ray corner = map->mainCamera->ViewportRay(Anchor::TopLeft);
  // The ray through the view's top left corner is followed to the plane, where its x must match
  // the page's own corner. Comparing there rather than at the focus holds whatever the view's
  // width.
  EXPECT_NEAR(corner.At(*corner.Hit(Plane())).x, map->pageTopLeft->Position().x, 0.01f);
}

TEST_F(Map, ADragBegunOnAButtonLeavesTheMapWhereItIs) {
  Enter();
  // The forced popups are waited for first, so that their start cannot disturb the focus recorded
  // next.
  ASSERT_TRUE(StepUntil(RPGMapForcedPopups::Initialised));
  const Vec3 focus = map->focusPosition;
  Drag({250, 300}, Pointer::ScreenCentreOf(FindObject("TaskBookButton/Open")));
  StepSeconds(1);
  // Exact equality after a further second also rules out a glide that begins late.
  EXPECT_EQ(map->focusPosition, focus);
}

TEST_F(Map, ZoomsBetweenItsLimitsUnlessAScreenHoldsIt) {
  Enter();
  EXPECT_NEAR(CameraReach(), 15, 0.01f);
  const auto pinchOut = [] {
    // Sixty notches are meant to overshoot, so the reach ends at the limit and not somewhere on
    // the way.
    for (int i = 0; i < 60; ++i) {
      InputFeed::Wheel(kMiddle, 1);
      StepFrames(2);
    }
  };

  // The first argument stops movement, zoom included, and the second asks for the blur behind a
  // screen.
  map->setMovementEnabled(false, true);
  pinchOut();
  EXPECT_NEAR(CameraReach(), 15, 0.01f);
  EXPECT_EQ(map->blurWithAlphaCameraComponent->blurFactor, 1);

  map->setMovementEnabled(true, false);
  pinchOut();
  EXPECT_NEAR(CameraReach(), 8, 0.01f);
  // With the blur gone its component is switched off altogether, not left running at zero.
  EXPECT_FALSE(map->blurWithAlphaCameraComponent->IsEnabled());
}

TEST_F(Map, FollowsWhatItIsLockedToAndReturnsAfterwards) {
  Enter();
  const Vec3 before = map->focusPosition;
  const Node target = SceneObject::Create("Target");
  target->SetPosition(before + Vec3(5, 0, 8));
  // The camera needs time to travel to a new target, but once there it keeps up: after the second
  // move a single frame is enough.
  map->lockToObject(target, 0);
  StepSeconds(1.5f);
  target->SetPosition(before + Vec3(6, 0, 9));
  StepFrames(1);
  EXPECT_LT(glm::distance(map->focusPosition, target->Position()), 0.01f);

  // Clearing the lock only ends the following. PopFocus is what sends the camera back to where it
  // stood before the lock.
  map->clearLockOnStatus();
  map->PopFocus();
  StepSeconds(1.5f);
  EXPECT_LT(glm::distance(map->focusPosition, before), 0.01f);
  EXPECT_FLOAT_EQ(map->cameraDistance, 1);
}

TEST_F(Map, FocusesOnTheFirstChapterWhenTheSaveNamesNone) {
  Enter();
  Drag({-200, 0});
  // An index of -1 names no chapter, and the focus then falls back to the first quarter of the
  // plan. The drag beforehand moves the map away, so that arriving there means something.
  Game::Player().chapterIndex = -1;
  map->focusMapOnChapter();
  StepSeconds(1.5f);
  EXPECT_LT(glm::distance(map->focusPosition, Village::OnGround(Village::Plan::Shipped().quarters[0].origin)),
            0.01f);
}

TEST_F(Map, MovesAgainOnceThePlayerHasGivenAName) {
  Enter(2);
  // The instance is tested before isOpen because the dialog may not exist yet in the first frames.
  ASSERT_TRUE(StepUntil([] { return UIEnterNameDialog::instance && UIEnterNameDialog::instance->isOpen; }));
  EXPECT_FALSE(map->movementEnabled);
  UIEnterNameDialog::instance->SetUsername("Wren");
  UIEnterNameDialog::instance->SimulateSubmit();
  ASSERT_TRUE(StepUntil(RPGMapForcedPopups::Initialised));
  EXPECT_TRUE(map->movementEnabled);
  EXPECT_EQ(map->screenBlurTargetFactor, 0);
}

TEST_F(Map, KeepsTheHeroineWhereSheStrolledAndLoadsItsPageAgain) {
  Enter();
  const Vec3 arrival = Game::Player().rpgMapPosition;
  // The stroll is not predictable, so the test waits for a real change of place, more than 0.3,
  // instead of a set time.
  ASSERT_TRUE(StepUntil([&] { return glm::distance(Game::Player().rpgMapPosition, arrival) > 0.3f; }, 60));
  AIWanderer::StopAll();
  // The position is read a second after the stop, once she has come to rest.
  StepSeconds(1);
  const Vec3 stopped = Game::Player().rpgMapPosition;
  StepSeconds(15);

  Enter();
  // The reloaded scene must place her from the saved position, exactly, and not at the arrival
  // point.
  EXPECT_EQ(FindObject("ORVIA_PLAYER")->Position(), stopped);
  EXPECT_TRUE(FindObject("Ground"));
}

TEST_F(Map, IsLitByTheClockOnlyFromTheFourthBattle) {
  // At this index it is night whatever the clock says, and the colour read here is the one later
  // expected at the moment of sunset.
  Enter(2);
  EXPECT_TRUE(FindObject("ByNight"));
  const Color sunset = Game::vrin_environmentColorClamped();

  // Indexes count from zero, so 3 is the fourth battle.
  Game::Player().ForceBattleIndex(3);
  const auto clock = DayNightController::instance;
  const SunAndMoonData sun = clock->sunAndMoonData;
  // Sunrise itself counts as day and sunset itself as night; a minute earlier each is still the
  // other. SunSet comes last on purpose, since the colour check after the loop reads what the
  // final moment left behind.
  const std::pair<UtcTime, bool> moments[] = {{sun.SunRise - 1min, false}, {sun.SunRise, true},
                                              {sun.SolarNoon, true},       {sun.SunSet - 1min, true},
                                              {sun.SunSet + 3h, false},    {sun.SunSet, false}};
  for (const auto& [moment, isDay] : moments) {
    clock->enableFromSunsetData(moment);
    EXPECT_EQ(static_cast<bool>(FindObject("ByDay")), isDay);
    EXPECT_EQ(static_cast<bool>(FindObject("ByNight")), !isDay);
  }
  EXPECT_EQ(Game::vrin_environmentColorClamped(), sunset);
  clock->enableFromSunsetData(sun.SunSet + 3h);
  // Three hours on, the light has gone on darkening: its red is at least 0.3 below that of sunset.
  EXPECT_LT(Game::vrin_environmentColorClamped().r, sunset.r - 0.3f);
}

TEST_F(Map, RollsAwayTheCloudsOfOneQuarterOnly) {
  Enter();
  // Counts the clouds still drawn, since a cloud that has rolled away may stay in the scene with
  // its renderer switched off.
  const auto cloudsOver = [](const std::string& fog) {
    const auto clouds = FindObject(fog + "_Clouds")->GetAllInChildren<SpriteRenderer>();
    return std::ranges::count_if(clouds, [](const auto& cloud) { return cloud->IsEnabled(); });
  };
  EXPECT_GT(cloudsOver("Fog_Chapter02"), 5);
  FindObject("Fog_Chapter02")->Get<FogOfWar>()->setUncovered();
  StepSeconds(2.1f);
  EXPECT_EQ(cloudsOver("Fog_Chapter02"), 0);
  EXPECT_GT(cloudsOver("Fog_Chapter03"), 5);
}

// The lift rides in the vertex colours, every channel in world units as the positions are; an animated
// picture's stays in its own.
TEST(MapPictures, CarryTheirLiftInTheirVertexColours) {
  BootGame();
  const Node picture = SceneObject::Create("Well");
  // The picture stays inactive until its offset is set, so it wakes with 30 already in place.
  picture->SetActive(false);
  picture->Add<MapQuadRenderer>();
  picture->Add<MapObject>()->verticalOffset = 30;
  picture->SetActive(true);
  const Node flame = SceneObject::Create("Flame");
  flame->Add<MeshRenderer>();
  const auto flicker = flame->Add<MapObjectAnimatedFX>();
  flicker->verticalOffset = 2;
  flicker->onComplete = MapObjectAnimatedFX::CompleteStatus::Loop;
  StepFrames(1);

  const auto expectShades = [](const Node& object, Color shade) {
    const std::vector<Vertex>& vertices = object->Get<MeshRenderer>()->mesh.vertices;
    ASSERT_EQ(vertices.size(), 5u);
    for (const Vertex& vertex : vertices) {
      EXPECT_FLOAT_EQ(vertex.color.r, shade.r);
      EXPECT_FLOAT_EQ(vertex.color.a, shade.a);
    }
  };
  // A lift of 30 becomes 0.3, a hundredth, and the alpha of 1 shrinks by the same factor to 0.01.
  // The flame's 2 and its alpha of 1 are left as they are.
  expectShades(picture, {0.3f, 0.3f, 0.3f, 0.01f});
  expectShades(flame, {2, 2, 2, 1});
}

TEST(SunAndMoon, FullBrightnessMayLieAcrossMidnightFromSunriseOrSunset) {
  const UtcTime midnight = std::chrono::floor<std::chrono::days>(kBootTime);
  const auto east =
      SunAndMoonData::Create(midnight - 10min, midnight + 12h, midnight - 40min, midnight + 13h);
  // The third time lies 30 minutes before sunrise, and full brightness comes the same 30 minutes
  // after it: 23:50 gives 00:20 on the next day.
  EXPECT_EQ(east.Brightness100Morning, midnight + 20min);
  const auto west =
      SunAndMoonData::Create(midnight - 12h, midnight + 10min, midnight - 13h, midnight + 40min);
  // Evening mirrors this: sunset at 00:10 and a last time of 00:40 put the end of full brightness
  // at 23:40 the day before.
  EXPECT_EQ(west.Brightness100Evening, midnight - 20min);
}

}  // namespace

TEST_F(Map, HoldingAFinishedBuildingReopensItsChooserWithPricesOnTheOthers) {
  // The mailbox is finished with choice 1 before the map loads, so that it already stands when the
  // scene is built.
  Framework::Service::Get<Orvia::Services::Tasks::ITasksService>()->MarkTaskDone("TASK_BUILDMAILBOX", 1);
  Game::Player().SetDisplayName("Wren");
  Enter(3);
  const auto mailbox = TaskObject::findTaskObjectWithTask("TASK_BUILDMAILBOX");
  ASSERT_TRUE(mailbox);
  // The lock is used only to bring the mailbox into view. It is cleared before the touches, and
  // the screen point is worked out after the camera has arrived, as it would be stale otherwise.
  map->lockToObject(mailbox->Object(), 0);
  StepSeconds(1.5f);
  map->clearLockOnStatus();
  const auto screen = UIDecorationScreen::instance;
  const Vec2 at(map->mainCamera->WorldToScreen(mailbox->Object()->Position()));

  InputFeed::Tap(at);
  StepSeconds(0.5f);
  EXPECT_FALSE(screen->IsOpen()) << "A tap only wobbles it.";

  // A second of real time, which runs slower than the game's.
  InputFeed::Press(at);
  StepSeconds(1.2f);
  InputFeed::Lift(at);
  StepFrames(2);
  ASSERT_TRUE(screen->IsOpen());

  const auto priceShown = [&](int choice) {
    return screen->buildPopups.at(choice)->Object()->Find("Cost")->IsActive();
  };
  EXPECT_FALSE(priceShown(1)) << "What stands already has no price.";
  // This only previews the second look; nothing is paid until acceptBuilding.
  screen->buildChoice(2);
  EXPECT_TRUE(priceShown(2));
  EXPECT_EQ(screen->buildPopups[2]->Object()->Find("Cost/Amount")->Get<Label>()->text,
            Extensions::FormatCoins(screen->RedecorationGoldCost));
  Game::Player().gold = 200;
  screen->acceptBuilding();
  EXPECT_EQ(Game::Player().getGold(), 200 - screen->RedecorationGoldCost);
  // The new look is saved with the gold paid for it, before it has risen.
  EXPECT_EQ(LastSaved().gold, 200 - screen->RedecorationGoldCost);
  // The saved task must carry choice 2, where the test began with 1.
  EXPECT_THAT(Game::SaveGame()->SaveData()->task->completedTasks,
              testing::Contains(CompletedTaskInfo{"TASK_BUILDMAILBOX", 2}));
}
