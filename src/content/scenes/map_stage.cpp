/*
 * Builds the frame of the world map: cameras, canvases, sliding panels, terrain, chapter markers
 * and the controller that ties them together. BuildMapStage carries one MapStage through the
 * helpers, and each reads fields that earlier ones have filled, so their order matters. Positions
 * in the world come from the village plan, while the interface is laid out in canvas units. The
 * finished stage goes to the other builders of the map, which fill its containers.
 */
#include "content/scenes/map_stage.h"

#include "content/kit/screens.h"
#include "content/online/online_views.h"
#include "content/village/map_pieces.h"
#include "content/village/village_plan.h"
#include "map/village/ai_wanderer.h"
#include "map/village/map_hud.h"
#include "map/village/map_picker.h"
#include "map/village/rpg_map_controller.h"
#include "map/village/rpg_map_forced_popups.h"
#include "map/village/rpg_map_npc.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/camera_effects.h"
#include "screens/map/ui_game_canvas_popups.h"
#include "tasks/chapter_table.h"
#include "ui/panels/fullscreen_panel.h"

namespace {

// Shared by both world cameras. If they differed, the buildings and people would no longer line up
// with the ground they stand on.
constexpr float kFieldOfView = 54;
constexpr LayerMask kInterfaceLayers = Layers::Mask(Layer::Interface, Layer::OverDraw, Layer::Cards);

// The world is drawn in two passes: the main camera takes the terrain alone, then the object
// camera adds what stands on it. The blur belongs to the second.
void AddCameras(MapStage& stage) {
  const Node main = stage.root->AddChild("Main Camera");
  main->SetTag(Camera::kMainTag);
  main->Add<AudioListener>();
  stage.mainCamera = main->Add<Camera>();
  stage.mainCamera->fieldOfView = kFieldOfView;
  stage.mainCamera->cullingMask = Layers::Mask(Layer::Terrain);

  const Node objects = stage.root->AddChild("MapObjectCamera");
  stage.objectCamera = objects->Add<Camera>();
  stage.objectCamera->fieldOfView = kFieldOfView;
  stage.objectCamera->order = CameraOrder::World + 1;
  stage.objectCamera->clear = CameraClear::Nothing;
  // Everything except the interface, the terrain already drawn, and Evolution, which neither world
  // camera draws.
  stage.objectCamera->cullingMask = ~(kInterfaceLayers | Layers::Mask(Layer::Terrain, Layer::Evolution));
  objects->Add<BlurEffect>();

  stage.camera2D = Kit::InterfaceCamera(stage.root, "Camera_2D");
}

// Returns the safe area of a panel that is in view only while the map is idle.
Node AddIdlePanel(Node canvas, std::string name, Vec2 hiddenBy) {
  const auto panel = Kit::SlidingScreen(canvas, std::move(name), false, hiddenBy);
  const auto view = panel->Object()->Add<MapHotbarUI>();
  view->_fullscreenPanel = panel;
  panel->Object()->Add<MapHotbarController>()->_mapHotbarUI = view;
  return Kit::SafeArea(panel->RootTransform());
}

// One sign mirrors the whole rail. At the left, inwards is 1: the panel hides by moving -200
// across, and the group's centre is at 50, -330, which puts its top 130 below the corner. At the
// right the horizontal values change sign to 200 and -50.
Node AddRail(Node canvas, std::string name, Vec2 corner) {
  constexpr Vec2 kSize{100, 400};
  constexpr float kTop = 130;
  const float inwards = corner == Anchor::TopLeft ? 1 : -1;
  const Node area = AddIdlePanel(canvas, std::move(name), {-inwards * 2 * kSize.x, 0});
  return Kit::Group(area, "Buttons", {corner, {inwards * kSize.x / 2, -kTop - kSize.y / 2}, kSize});
}

// Siblings are drawn in the order they are added, so the popups lie behind the rails and the
// hotbar, and the wrapper lies in front of them all.
void AddCanvases(MapStage& stage) {
  stage.gameCanvas = AddMapCanvas(stage, "GameCanvas", Sorting::Hud);
  stage.uiCanvas = AddMapCanvas(stage, "UICanvas", Sorting::Popups);

  stage.popups = Kit::Group(stage.gameCanvas, "GameCanvasPopups");
  stage.popups->Add<Vantu::UIGameCanvasPopups>();
  stage.taskNotices = Kit::Group(stage.popups, "GameCanvasTaskNotifications");

  stage.leftRail = AddRail(stage.gameCanvas, "LeftRail", Anchor::TopLeft);
  stage.rightRail = AddRail(stage.gameCanvas, "RightRail", Anchor::TopRight);
  constexpr float kTabsHeight = 80;
  stage.hotbar = Kit::Group(AddIdlePanel(stage.gameCanvas, "Hotbar", {0, -440}), "AboveTabs");
  // Raises the lower edge by 80 units, so that whatever is anchored to the hotbar's bottom stands
  // clear of the tabs.
  stage.hotbar->Stretch({0, kTabsHeight});

  stage.wrapper = Kit::Group(stage.gameCanvas, "MapCanvasWrapper");
  stage.playerHud = Kit::SafeArea(stage.wrapper);
  stage.playerHud->SetName("PlayerHUD");
  stage.mapHud = stage.playerHud->Add<MapHud>();
}

Node AddMarker(Node parent, std::string name, Vec2 place) {
  const Node marker = parent->AddChild(std::move(name));
  marker->SetPosition(Village::OnGround(place));
  return marker;
}

// The chapters go into the stage in the order of the plan's quarters, so an index means the same
// in both lists. The ChapterTable is added to the parent only after every Chapter child exists.
Ref<ChapterTable> AddChapters(MapStage& stage, const Village::Plan& plan) {
  const Node table = stage.root->AddChild("Chapters");
  for (const Village::Quarter& quarter : plan.quarters) {
    stage.chapters.push_back(AddMarker(table, quarter.name, quarter.origin)->Add<Chapter>());
  }
  return table->Add<ChapterTable>();
}

// Level, so it need not wait for the page that draws it.
void AddTerrain(Node root, const Village::Plan& plan) {
  const Node terrain = root->AddChild("Terrain");
  terrain->SetLayer(Layer::Terrain);
  terrain->Add<GroundCollider>(plan.land);
}

// Needs the cameras, the canvases and the heroine already in the stage, as it copies them into the
// controller.
void AddMapController(MapStage& stage, const Village::Plan& plan) {
  const auto chapters = AddChapters(stage, plan);
  const Node object = stage.root->AddChild("MapController");
  stage.map = object->Add<Vantu::RPGMapController>();
  // These three are static members, not fields of this controller: building another map replaces
  // them for everyone who reads them.
  Vantu::RPGMapController::GameCanvas = stage.gameCanvas;
  Vantu::RPGMapController::UICanvas = stage.uiCanvas;
  Vantu::RPGMapController::MapCamera = stage.objectCamera;
  stage.map->MapCanvasWrapper = stage.wrapper;
  stage.map->playerHUD = stage.playerHud;
  stage.map->_mapHud = stage.mapHud;
  stage.map->_chapters = chapters;
  // The heroine's object must already carry an RPGMapNPC, since Get looks for one and does not add
  // it.
  stage.map->mapPlayer = stage.heroine->Get<Vantu::RPGMapNPC>();
  stage.map->lookVectorIn = stage.map->lookVectorOut = Village::kTowardsCamera;
  // Two opposite corners are enough to fix the page's rectangle on the ground.
  stage.map->pageTopLeft = AddMarker(object, "PageTopLeft", plan.page.At(Anchor::TopLeft));
  stage.map->pageBottomRight = AddMarker(object, "PageBottomRight", plan.page.At(Anchor::BottomRight));

  stage.picker = object->Add<MapPicker>();
  stage.picker->_camera = stage.mainCamera;
  stage.entrySteps = object->Add<Vantu::RPGMapForcedPopups>();
}

void AddSurvey(MapStage& stage) {
  // Rail buttons stand 90 apart, so 45 below the top is the centre of the first place.
  OnlineViews::AddSurveyButton(stage.rightRail, {Anchor::Top, {0, -45}});
  stage.surveyClaimDialog =
      OnlineViews::AddSurveyClaimDialog(AddMapCanvas(stage, "SurveyCanvas", Sorting::Prompts));
}

}  // namespace

// The canvases need the 2D camera, the controller needs the canvases and the heroine, and the
// survey needs the right rail. Moving a step above one it depends on would hand it an empty
// reference.
MapStage BuildMapStage(Node root) {
  const Village::Plan& plan = Village::Plan::Shipped();
  MapStage stage{.root = root};
  AddCameras(stage);
  AddCanvases(stage);
  AddTerrain(root, plan);
  stage.heroine = Village::AddWanderer(root, plan.heroine)->Object();
  AddMapController(stage, plan);
  stage.buildings = root->AddChild("Buildings");
  AddSurvey(stage);
  return stage;
}

Node AddMapCanvas(const MapStage& stage, std::string name, int sortingOrder) {
  return Kit::ScreenCanvas(stage.root, std::move(name), stage.camera2D, sortingOrder);
}
