/*
 * Builds the empty frame of a battle: three cameras, three canvases and the groups that later
 * builders fill. BuildBattleStage makes the cameras first because each canvas is given one, then
 * hangs the wrappers and table rectangles in the card canvas from back to front. The result
 * travels in a BattleStage, whose fields the other builders read. AddBattleCanvas can add further
 * canvases once the stage has its root and 2D camera.
 */
#include "content/scenes/battle_stage.h"

#include "content/kit/kit.h"
#include "content/kit/sorting.h"
#include "game/layout.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/widgets/canvas.h"
#include "ui/canvas/canvas_scaling.h"

namespace {

// The main camera draws the complement of this mask, and the two interface cameras divide its
// three layers between them. A layer added here must also be given to one of those two, or none of
// the three will draw it.
constexpr LayerMask kInterfaceLayers = Layers::Mask(Layer::Interface, Layer::OverDraw, Layer::Cards);
constexpr float kTableHeight = 200;

// A fan of eight is a little wider than a phone, and leans to the right.
constexpr float kHandScale = 0.94f;
constexpr float kHandShift = -13;

Ref<Camera> AddMainCamera(Node root) {
  const Node object = root->AddChild("Main Camera");
  object->SetTag(Camera::kMainTag);
  object->Add<AudioListener>();
  const auto camera = object->Add<Camera>();
  camera->cullingMask = ~kInterfaceLayers;
  camera->background = Palette::Ink;
  return camera;
}

// A long lens: a card grows a little as it turns over, and nothing else shows any depth.
Ref<Camera> AddInterfaceCamera(Node root, std::string name, int order, LayerMask layers) {
  const auto camera = root->AddChild(std::move(name))->Add<Camera>();
  camera->fieldOfView = 25;
  camera->order = order;
  // Clearing would wipe out what the cameras before it have drawn.
  camera->clear = CameraClear::Nothing;
  camera->cullingMask = layers;
  return camera;
}

Node AddCanvas(Node root, std::string name, Ref<Camera> camera, int sortingOrder) {
  const Node object = root->AddChild(std::move(name));
  object->SetLayer(Layer::Interface);
  object->Add<Canvas>(camera, sortingOrder);
  object->Add<Vantu::CanvasModifier>();
  return object;
}

// The screen above the table. The objective controller moves its lower edge.
Node AddWrapper(Node canvas, std::string name) {
  const Node wrapper = Kit::Group(canvas, std::move(name));
  wrapper->SetAnchors({0, Vantu::Game::gameBoardHeightPixels() / Vantu::Game::defaultCanvasHeight}, {1, 1});
  wrapper->SetPivot(Anchor::Bottom);
  return wrapper;
}

// Both anchors lie on the wrapper's lower edge and the offsets run from -200 to 0, so the table
// hangs just below the wrapper, as wide as it is, and follows that edge when it moves.
Node HangTableFrom(Node wrapper, std::string name) {
  const Node table = wrapper->AddChild(std::move(name));
  table->SetAnchors(Anchor::BottomLeft, Anchor::BottomRight);
  table->SetOffsets({0, -kTableHeight}, {0, 0});
  return table;
}

// Anchors are fractions, so the safe area is divided by the screen size: on a screen 1000 high
// with 50 unsafe at the bottom, the lower anchor is 0.05. The values are read once, as the scene
// is built.
Node AddSafeArea(Node canvas, std::string name) {
  const Node area = Kit::Group(canvas, std::move(name));
  area->SetAnchors(Screen::SafeArea().min / Screen::Size(), Screen::SafeArea().max / Screen::Size());
  return area;
}

}  // namespace

BattleStage BuildBattleStage(Node root, std::string location) {
  BattleStage stage{.location = std::move(location), .root = root};
  stage.mainCamera = AddMainCamera(root);
  // A lower order than the 2D camera's, so the cards are drawn first and the HUD lies over them.
  stage.cardCamera =
      AddInterfaceCamera(root, "Camera_3DCards", CameraOrder::Interface - 2, Layers::Mask(Layer::Cards));
  stage.camera2D = AddInterfaceCamera(root, "Camera_2D", CameraOrder::Interface,
                                      Layers::Mask(Layer::Interface, Layer::OverDraw));

  stage.enemyHudCanvas = AddCanvas(root, "EnemyHUDCanvas", stage.cardCamera, 0);
  stage.cardCanvas = AddCanvas(root, "CardCanvas", stage.cardCamera, 2);
  stage.gameCanvas = AddBattleCanvas(stage, "GameCanvas", Sorting::Hud);

  stage.characters = AddWrapper(stage.cardCanvas, "CharactersCanvasWrapper");
  stage.table = HangTableFrom(stage.characters, "Table");
  stage.hand = AddWrapper(stage.cardCanvas, "CardsInHandWrapper");
  // The wrapper's pivot is its bottom centre, so the hand shrinks towards its origin: a card 100
  // units from it appears 94 away.
  stage.hand->SetLocalScale(kHandScale);
  stage.hand->SetAnchoredPosition({kHandShift, 0});
  stage.avatars = AddWrapper(stage.cardCanvas, "CharacterAvatarWrapper");
  // Hung from the avatars, which are added after the hand, so that it comes out in front of the
  // cards.
  stage.tableFront = HangTableFrom(stage.avatars, "TableFront");
  stage.fullscreen = Kit::Group(stage.cardCanvas, "FullscreenWrapper");
  stage.hud = AddSafeArea(stage.gameCanvas, "Hud");
  return stage;
}

Node AddBattleCanvas(const BattleStage& stage, std::string name, int sortingOrder) {
  return AddCanvas(stage.root, std::move(name), stage.camera2D, sortingOrder);
}
