// A frame paints again only what differs from the frame before; what it keeps must be what a whole
// frame would paint.

#include "platform/render/camera_effects.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/shaders.h"
#include "platform/scene/scene_object.h"
#include "support/offscreen.h"

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr Rect kWholeUv{{0, 0}, {1, 1}};
constexpr int kSide = 128;
constexpr int kSceneLayer = 3, kInterfaceLayer = 4;

class Repainting : public testing::Test {
 protected:
  static Ref<MeshRenderer> AddCard(const Rect& area, Color color, float depth = 0, int layer = 0) {
    const auto card = SceneObject::Create("Card")->Add<MeshRenderer>();
    card->mesh.AddRect(area, kWholeUv, color);
    card->Object()->SetPosition({0, 0, depth});
    card->Object()->SetLayer(layer);
    return card;
  }

  // Paints a frame as play does, and returns how much of the screen it painted again. The frame it
  // leaves must match the same scene drawn afresh.
  double PaintAndCompare() {
    screen.engine.Step(true);
    const double share = Renderer::RepaintedShare();
    const Bitmap kept = Renderer::LastFrame();
    const Bitmap whole = Renderer::Screenshot();
    int differing = 0;
    for (std::size_t i = 0; i < kept.bytes.size(); ++i) {
      differing += std::abs(int{kept.bytes[i]} - int{whole.bytes[i]}) > 2;
    }
    EXPECT_EQ(differing, 0) << "bytes that differ from a whole frame";
    // The picture taken is painted whole, in place of the frame; one is painted after it, as in play.
    screen.engine.Step(true);
    return share;
  }

  Offscreen screen{kSide, kSide};
};

TEST_F(Repainting, WhatMovesOrChangesIsPaintedAgainAndNothingElse) {
  screen.AddPixelCamera();
  AddCard({{0, 0}, {128, 128}}, kBlue, 10);
  const auto moving = AddCard({{10, 10}, {30, 30}}, kGreen, 5);
  AddCard({{0, 0}, {40, 40}}, Color(1, 1, 1, 0.5f), 1);  // Over the moving card's first place.
  const auto far = AddCard({{100, 100}, {120, 120}}, kRed, 2);
  screen.engine.Step(true);

  EXPECT_EQ(PaintAndCompare(), 0) << "a frame with nothing changed";

  moving->Object()->SetPosition({40, 50, 5});
  EXPECT_GT(PaintAndCompare(), 0);

  // The far card too: the box round both changes is still less than the screen.
  moving->Object()->SetPosition({44, 50, 5});
  far->mesh = {};
  far->mesh.AddRect({{100, 100}, {120, 120}}, kWholeUv, kGreen);
  const double share = PaintAndCompare();
  EXPECT_GT(share, 0);
  EXPECT_LT(share, 1);

  // Changing places in the order changes the picture where they overlap.
  moving->Object()->SetPosition({44, 50, 0.5f});
  EXPECT_GT(PaintAndCompare(), 0);
}

TEST_F(Repainting, APictureWhosePixelsChangeIsPaintedAgain) {
  screen.AddPixelCamera();
  const auto picture = Texture::FromBitmap(Bitmap(4, 4, kRed));
  const auto card = AddCard({{20, 20}, {60, 60}}, Color::White());
  card->texture = picture;
  screen.engine.Step(true);
  EXPECT_EQ(PaintAndCompare(), 0);

  const std::vector<std::uint8_t> green(4 * 4 * 4, 0);
  std::vector<std::uint8_t> pixels = green;
  for (std::size_t i = 1; i < pixels.size(); i += 2) pixels[i] = 255;  // Green and opaque.
  picture->Update(0, 0, 4, 4, pixels);
  EXPECT_GT(PaintAndCompare(), 0);
}

TEST_F(Repainting, ABlurredSceneFollowsWhatChangesBeneathItAndBeforeIt) {
  const auto scene = screen.AddPixelCamera();
  scene->cullingMask = Layers::Mask(kSceneLayer);
  const auto blur = scene->Object()->Add<BlurEffect>();
  blur->blurFactor = 1;
  const auto ui = screen.AddPixelCamera();
  ui->cullingMask = Layers::Mask(kInterfaceLayer);
  ui->clear = CameraClear::Nothing;
  ui->order = 1;

  AddCard({{0, 0}, {128, 128}}, kBlue, 10, kSceneLayer);
  const auto beneath = AddCard({{10, 10}, {40, 40}}, kRed, 5, kSceneLayer);
  const auto button = AddCard({{80, 80}, {100, 90}}, kGreen, 0, kInterfaceLayer);
  screen.engine.Step(true);
  screen.engine.Step(true);

  button->Object()->SetPosition({4, 6, 0});
  const double buttonOnly = PaintAndCompare();
  EXPECT_GT(buttonOnly, 0);
  EXPECT_LT(buttonOnly, 0.2) << "the blurred scene is kept";

  beneath->Object()->SetPosition({30, 40, 5});
  EXPECT_GT(PaintAndCompare(), buttonOnly);

  blur->blurFactor = 0.6f;
  PaintAndCompare();
  blur->SetEnabled(false);
  PaintAndCompare();
}

// While a camera moves under a full blur its picture is painted whole at every frame, into the pictures
// that it kept from the frame before.
TEST_F(Repainting, ACameraMovingUnderABlurPaintsIntoThePicturesItKept) {
  const auto scene = screen.AddPixelCamera();
  scene->Object()->Add<BlurEffect>()->blurFactor = 1;
  AddCard({{0, 0}, {128, 128}}, kBlue, 10);
  AddCard({{10, 10}, {40, 40}}, kRed, 5);
  AddCard({{70, 20}, {90, 110}}, kGreen, 4);
  screen.engine.Step(true);
  EXPECT_GT(Renderer::LastFrameWork().targetsMade, 0) << "the first frame makes its pictures";

  const Vec3 start = scene->Object()->Position();
  for (int frame = 1; frame <= 3; ++frame) {
    scene->Object()->SetPosition(start + Vec3(7 * frame, 3 * frame, 0));
    screen.engine.Step(true);
    EXPECT_EQ(Renderer::RepaintedShare(), 1) << "frame " << frame;
    EXPECT_EQ(Renderer::LastFrameWork().targetsMade, 0) << "frame " << frame;
  }
  scene->Object()->SetPosition(start + Vec3(30, 12, 0));
  PaintAndCompare();
}

// What lies under a full blur is drawn at half size, and so is what a camera under it draws over.
TEST_F(Repainting, ABlurOverTwoCamerasLooksAsOverOne) {
  Bitmap stripes(16, 16, kRed);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; x += 2) stripes.Set(x, y, kGreen);
  }
  const auto ground = screen.AddPixelCamera();
  ground->cullingMask = Layers::Mask(kSceneLayer);
  const auto figures = screen.AddPixelCamera();
  figures->cullingMask = Layers::Mask(kInterfaceLayer);
  figures->clear = CameraClear::Nothing;
  figures->order = 1;
  figures->Object()->Add<BlurEffect>()->blurFactor = 0.3f;

  AddCard({{0, 0}, {128, 128}}, kBlue, 10, kSceneLayer)->texture = Texture::FromBitmap(stripes);
  // Edges between the pixels of the half-size picture.
  AddCard({{21, 31}, {91, 71}}, kRed, 5, kInterfaceLayer);
  PaintAndCompare();
  const Bitmap overTwo = Renderer::Screenshot();

  figures->SetEnabled(false);
  ground->cullingMask = Layers::Mask(kSceneLayer, kInterfaceLayer);
  ground->Object()->Add<BlurEffect>()->blurFactor = 0.3f;
  PaintAndCompare();
  const Bitmap overOne = Renderer::Screenshot();

  int differing = 0;
  for (std::size_t i = 0; i < overOne.bytes.size(); ++i) {
    differing += std::abs(int{overOne.bytes[i]} - int{overTwo.bytes[i]}) > 2;
  }
  EXPECT_EQ(differing, 0);
}

TEST_F(Repainting, AShaderThatOnlyReadsWhereItsVerticesLieIsPaintedAgainOnlyWhereItLies) {
  Shaders::Register("Ripple", {.declarations = "uniform float _Ripple;",
                               .vertex = "uv += vec2(0.01 * sin(_Ripple + position.z), position.x * 0.0);"});
  Shaders::Register(
      "Sway", {.declarations = "uniform float _Ripple;", .vertex = "position.x += 0.0 * sin(_Ripple);"});
  screen.AddPixelCamera();
  AddCard({{0, 0}, {128, 128}}, kBlue, 10);
  const auto rippling = AddCard({{10, 10}, {30, 30}}, kGreen, 5);
  rippling->texture = Texture::FromBitmap(Bitmap(4, 4, kGreen));
  for (const auto& [shader, whole] : {std::pair{"Ripple", false}, {"Sway", true}}) {
    rippling->material = Material(shader);
    screen.engine.Step(true);
    Shaders::Globals().SetFloat("_Ripple", 1);
    screen.engine.Step(true);
    Shaders::Globals().SetFloat("_Ripple", 2);
    const double share = PaintAndCompare();
    EXPECT_GT(share, 0) << shader;
    // What moves its vertices may land anywhere, so all of the screen is painted again.
    EXPECT_EQ(share == 1, whole) << shader << " " << share;
  }
}

}  // namespace
