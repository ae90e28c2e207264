/*
 * Checks how canvases fit their camera, which widgets lie under a point, and how layout groups
 * place and size their children. Widgets are built under the fixture's root; hit tests list names
 * from front to back, while layout tests step a frame before reading positions.
 */
#include "platform/render/camera.h"
#include "widget_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using CanvasTest = WidgetTest;
using LayoutTest = WidgetTest;

TEST_F(CanvasTest, FillsItsCamerasViewWhereverThatLooks) {
  Screen::SetSize(720, 1600);
  const auto camera = SceneObject::Create("Camera")->Add<Camera>();
  camera->Object()->SetPosition({5, 2, -7});
  camera->Object()->SetEuler({30, 70, 0});
  const Node screen = SceneObject::Create("Screen");
  screen->Add<Canvas>(camera);

  EXPECT_EQ(screen->Size().y, 960);
  // The height stays at 960 units and the width follows the screen's shape: 960 * 720 / 1600 =
  // 432.
  EXPECT_NEAR(screen->Size().x, 432, 0.01);
  // Corners 0 and 2 are the bottom left and top right. Turning the camera must not move them off
  // the screen's own corners, at depth 10.
  EXPECT_LT(glm::distance(camera->WorldToScreen(screen->WorldCorners()[0]), Vec3(0, 0, 10)), 0.1);
  EXPECT_LT(glm::distance(camera->WorldToScreen(screen->WorldCorners()[2]), Vec3(720, 1600, 10)), 0.1);
}

TEST_F(CanvasTest, HitsComeFrontToBackAndHeedEverySwitch) {
  const Vec2 point(100, 100);
  const Node lifted = Box(root, "Lifted", point);
  lifted->Add<Canvas>(nullptr, 5)->overrideSorting = true;
  lifted->Add<HitBox>();
  const Node back = Box(root, "Back", point);
  const auto group = back->Add<CanvasGroup>(0);
  back->Add<Image>();
  Box(back, "Child", {50, 50})->Add<Image>();
  Box(root, "Words", point)->Add<Label>("Labels let fingers through");
  const auto front = Box(root, "Front", point)->Add<Image>();
  // The lifted canvas is sorted apart and comes first, though its node is the earliest sibling.
  // The rest run from the last sibling back, children before their parent. Zero opacity does not
  // stop Back from being hit, and the label is passed over.
  EXPECT_THAT(HitsAt(point), ElementsAre("Lifted", "Front", "Child", "Back"));

  group->takesTouches = false;
  lifted->Get<Canvas>()->takesTouches = false;
  EXPECT_THAT(HitsAt(point), ElementsAre("Front"));
  // The box spans x from 50 to 150, so 160 misses by 10. The margin of 15 set next reaches 165.
  EXPECT_THAT(HitsAt({160, 100}), IsEmpty());
  front->touchMargin = 15;
  EXPECT_THAT(HitsAt({160, 100}), ElementsAre("Front"));

  lifted->Get<Canvas>()->takesTouches = true;
  canvas->SetEnabled(false);
  // Disabling the outer canvas also silences the nested one, whose own touches were just switched
  // back on.
  EXPECT_THAT(HitsAt(point), IsEmpty());
}

TEST_F(CanvasTest, MaskedFlattenedAndEdgeOnRectanglesAreNotHit) {
  const Node window = Box(root, "Window", {100, 100});
  window->Add<Mask>();
  const Node inside = Box(window, "Inside", {100, 50});
  inside->Add<Image>();
  // Window spans x from 50 to 150 and Inside from 100 to 200. Both hold 140, while 160 lies in the
  // part of Inside that the mask cuts off.
  EXPECT_THAT(HitsAt({140, 100}), ElementsAre("Inside"));
  EXPECT_THAT(HitsAt({160, 100}), IsEmpty());

  inside->SetLocalEuler({0, 90, 0});
  EXPECT_THAT(HitsAt({140, 100}), IsEmpty());
  inside->SetLocalEuler({0, 180, 0});
  EXPECT_THAT(HitsAt({140, 100}), ElementsAre("Inside"));
  // A zero scale has no inverse, so mapping the point into the rectangle must give no hit rather
  // than a bad number.
  inside->SetLocalScale(0);
  EXPECT_THAT(HitsAt({149, 100}), IsEmpty());
}

TEST_F(LayoutTest, ARowSkipsInactiveAndIgnoredChildrenAndLeavesTweensAlone) {
  const Node row = Box(root, "Row", {270, 480}, {400, 200});
  const auto layout = row->Add<LayoutGroup>(LayoutRules{.spacing = 20});
  const Node wide = Box(row, "Wide", {}, {120, 40});
  wide->SetPivot(Anchor::BottomLeft);
  Box(row, "Off", {})->SetActive(false);
  Box(row, "Ignored", {})->Add<IgnoreLayout>();
  const Node narrow = Box(row, "Narrow", {}, {60, 100});
  StepFrames(1);
  // The row is 120 + 20 + 60 = 200 wide and starts at -100. Wide is placed by its bottom left
  // pivot, Narrow by its centre: -100 + 120 + 20 + 30 = 70.
  EXPECT_EQ(wide->LocalPosition(), Vec3(-100, -20, 0));
  EXPECT_EQ(narrow->LocalPosition(), Vec3(70, 0, 0));

  narrow->SetLocalPosition({70, 33, 5});
  StepFrames(1);
  // Moving a child does not trigger a new layout, so a tween can move it freely. Changing the
  // spacing does, and then x is -110 + 120 + 40 + 30 = 80, with z left alone.
  EXPECT_EQ(narrow->LocalPosition().y, 33);
  layout->spacing = 40;
  StepFrames(1);
  EXPECT_EQ(narrow->LocalPosition(), Vec3(80, 0, 5));
}

TEST_F(LayoutTest, AColumnGrowsRoundTextAndAGridInOneFrame) {
  const Node column = Box(root, "Column", {270, 480}, {220, 0});
  column->Add<LayoutGroup>(
      LayoutRules{.flow = Flow::Column, .padding = {10, 5}, .stretch = true, .fitContent = true});
  const Node words = column->AddChild("Words");
  const auto label =
      words->Add<Label>("A page blew over the old mill pond", TextStyle{.size = 20, .lineSpacing = 1.5f});
  words->Add<FitToText>();
  const Node grid = column->AddChild("Grid");
  grid->Add<LayoutGroup>(LayoutRules{.align = Align::TopLeft, .perLine = 2, .fitContent = true});
  for (int cell = 0; cell < 3; ++cell) Box(grid, "Cell", {});
  StepFrames(1);

  EXPECT_EQ(label->CurrentLayout().lines, 2);
  // Two lines of 20 * 1.5 make 60, and three cells at two a line make two rows of 100. The sizes
  // of text and grid must be settled before the column's, all within one frame.
  EXPECT_EQ(column->Size(), Vec2(220, 5 + 60 + 200 + 5));
  EXPECT_EQ(grid->Child(2)->LocalPosition(), Vec3(-50, -50, 0));
}

}  // namespace
