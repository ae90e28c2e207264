// What reaches the pixels: order, blending, batching, masks, shaders.

#include "platform/baked/pixels.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera_effects.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/render/shaders.h"
#include "platform/render/sky.h"
#include "platform/scene/scenes.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/offscreen.h"
#include "support/temporary_data_folder.h"

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr Color kBlack = Color::Black(), kWhite = Color::White();
constexpr Rect kWholeUv{{0, 0}, {1, 1}};
constexpr Rect kWholeScreen{{0, 0}, {128, 128}};

Mesh Quad(const Rect& area, Color color = kWhite) {
  Mesh mesh;
  mesh.AddRect(area, kWholeUv, color);
  return mesh;
}

// Goes round the edge from the lower left, upwards first, so that neighbours in the list are
// neighbours on the rectangle.
std::array<Vec3, 4> Corners(const Rect& area) {
  return {Vec3(area.At({0, 0}), 0), Vec3(area.At({0, 1}), 0), Vec3(area.At({1, 1}), 0),
          Vec3(area.At({1, 0}), 0)};
}

// Lets a test speak to the painter directly. The function runs again whenever a frame is drawn, so
// whatever it holds by reference must outlive the last capture.
class Sketch : public Drawable {
 public:
  explicit Sketch(std::function<void(Painter&)> draw) : _draw(std::move(draw)) {}
  void Draw(Painter& painter) override { _draw(painter); }

 private:
  std::function<void(Painter&)> _draw;
};

// One unit of a card is one pixel, counted from the lower left corner, and a smaller depth is
// nearer. The camera is made by the screen, so screen has to be declared before it.
class Painting : public testing::Test {
 protected:
  static Ref<MeshRenderer> AddCard(const Rect& area, Color color, float depth = 0) {
    const auto card = SceneObject::Create("Card")->Add<MeshRenderer>();
    card->mesh = Quad(area, color);
    card->Object()->SetPosition({0, 0, depth});
    return card;
  }
  static void AddSketch(std::function<void(Painter&)> draw) {
    SceneObject::Create("Sketch")->Add<Sketch>(std::move(draw));
  }

  // A baked page in the data folder, clear unless a colour is given.
  static constexpr int kPageSide = 64;
  static constexpr std::size_t kPageBytes = kPageSide * kPageSide * 4;
  // The tests that call this make a TemporaryDataFolder first, so the files land there. Writing a
  // name a second time replaces the file under a texture already made from it.
  static TexturePtr Page(const std::string& name, std::uint32_t pixel = 0) {
    const auto file = DataFolder::Path() / name;
    Baked::Pixels pixels(kPageSide, kPageSide);
    std::ranges::fill(pixels.values, pixel);
    EXPECT_TRUE(Files::Write(file, Baked::EncodePixels(pixels)));
    return Texture::FromFile(file, kPageSide, kPageSide);
  }

  Offscreen screen{128, 128};
  Ref<Camera> camera = screen.AddPixelCamera();
};

TEST_F(Painting, OrderOutranksDepthAndDepthOutranksAge) {
  AddCard({{0, 0}, {60, 60}}, kRed, -5);
  AddCard(kWholeScreen, kGreen, 5);
  // Blue is the farthest of the cards that show, yet its order puts it on top. Red beats green by
  // depth, although it was added first.
  AddCard({{0, 0}, {30, 30}}, kBlue, 50)->order = DrawOrder::kEffects;
  AddCard(kWholeScreen, kWhite, -50)->SetEnabled(false);
  screen.Capture();
  EXPECT_THAT(screen.At(10, 10), Shows(kBlue));
  EXPECT_THAT(screen.At(45, 45), Shows(kRed));
  EXPECT_THAT(screen.At(100, 100), Shows(kGreen));
}

TEST_F(Painting, LaterCamerasDrawTheirOwnLayersOverEarlierOnes) {
  camera->order = 1;
  // This camera now draws second, so clearing would wipe out what the other one has drawn. Blue is
  // the nearest card, but its layer 6 is in neither mask.
  camera->clear = CameraClear::Nothing;
  camera->cullingMask = Layers::Mask(5);
  screen.AddPixelCamera()->cullingMask = Layers::Mask(0);
  AddCard(kWholeScreen, kRed, -5);
  AddCard({{0, 0}, {60, 60}}, kGreen, 5)->Object()->SetLayer(5);
  AddCard(kWholeScreen, kBlue, -9)->Object()->SetLayer(6);
  screen.Capture();
  EXPECT_THAT(screen.At(10, 10), Shows(kGreen));
  EXPECT_THAT(screen.At(100, 100), Shows(kRed));
}

TEST_F(Painting, PicturesFillsAndBlendsShareOneDrawCall) {
  // Over a mid grey the kinds of blending can be told apart: half black gives 0.25, half green
  // (0.25, 0.75, 0.25), and adding a quarter of blue lifts blue from 0.5 to 0.75 and leaves the
  // rest.
  camera->background = Color::Grey(0.5f);
  const std::array textures{Texture::FromBitmap({2, 2, kRed}),
                            Texture::FromBitmap({2, 2, kGreen.WithAlpha(0.5f)}),
                            Texture::FromBitmap({2, 2, kBlue})};
  Material flashing;
  flashing.SetColor("_TintColor", kRed);
  flashing.SetFloat("_TintFactor", 0.5f);
  const std::vector<std::pair<Brush, Color>> cases{
      {{.texture = textures[0].get()}, kRed},
      {{.tint = kBlack.WithAlpha(0.5f)}, Color::Grey(0.25f)},
      {{.texture = textures[1].get()}, {0.25f, 0.75f, 0.25f}},
      {{.texture = textures[2].get(), .tint = Color::Grey(1, 0.25f), .additive = true}, {0.5f, 0.5f, 0.75f}},
      // A flash lightens: half a red one on blue adds red, and takes no blue away.
      {{.texture = textures[2].get(), .material = &flashing}, {0.5f, 0, 1}},
      {{.texture = textures[0].get(), .tint = Color::Grey(0.5f)}, {0.5f, 0, 0}}};
  AddSketch([&](Painter& painter) {
    for (float x = 0; const auto& [brush, expected] : cases) {
      painter.Draw(Quad(Rect::FromSize({x, 0}, {20, 20})), Mat4(1), brush);
      x += 20;
    }
  });

  screen.Capture();
  EXPECT_EQ(Renderer::DrawCalls(), 1);
  for (int x = 10; const auto& [brush, expected] : cases) {
    EXPECT_THAT(screen.At(x, 10), Shows(expected)) << "at x = " << x;
    x += 20;
  }
}

// Only the part in view is reckoned as pixels to paint, so a floor that runs on under the camera
// does not seem to cover the screen many times over, and a small picture still shares its draw call.
TEST(PaintingCost, AFloorRunningUnderTheCameraIsReckonedByWhatShows) {
  Offscreen screen{256, 256};
  const auto camera = SceneObject::Create("Eye")->Add<Camera>();
  camera->Object()->SetPosition({0, 2, 0});
  // A pitch of -10 looks up, so the horizon falls below the middle of the picture. The sign's
  // centre is at eye height, 2, and so lands on the horizon's row, 89; the floor, which also runs
  // on 100 units behind the camera, fills what is below.
  camera->Object()->SetEuler({-10, 0, 0});
  const auto floor = SceneObject::Create("Floor")->Add<MeshRenderer>();
  floor->mesh = Quad({{-100, -100}, {100, 100}});
  floor->texture = Texture::FromBitmap({2, 2, kGreen});
  floor->order = DrawOrder::kGround;
  floor->Object()->SetEuler({90, 0, 0});
  const auto sign = SceneObject::Create("Sign")->Add<MeshRenderer>();
  sign->mesh = Quad({{-1, 1}, {1, 3}});
  sign->texture = Texture::FromBitmap({2, 2, kRed});
  sign->Object()->SetPosition({0, 0, 20});

  screen.Capture();
  EXPECT_THAT(screen.At(128, 5), Shows(kGreen));
  EXPECT_THAT(screen.At(128, 250), Shows(kBlack));
  EXPECT_THAT(screen.At(128, 89), Shows(kRed));
  EXPECT_EQ(Renderer::DrawCalls(), 1);
}

// Pictures too large to share a call with another texture: those that lie apart still share calls
// with their like, and those that overlap keep their order.
TEST(PaintingCost, PicturesApartShareDrawCallsAndOverlapsKeepTheirOrder) {
  Offscreen screen{512, 512};
  screen.AddPixelCamera();
  const TexturePtr green = Texture::FromBitmap({2, 2, kGreen});
  const TexturePtr red = Texture::FromBitmap({2, 2, kRed});
  int depth = 0;
  // Puts each picture one step nearer than the one before, so the order of adding is the order of
  // painting.
  const auto add = [&](const TexturePtr& texture, Vec2 corner) {
    const auto picture = SceneObject::Create("Picture")->Add<MeshRenderer>();
    picture->mesh = Quad(Rect::FromSize(corner, {210, 210}));
    picture->texture = texture;
    picture->Object()->SetPosition({0, 0, static_cast<float>(--depth)});
  };

  for (const float x : {0.0f, 260.0f}) {
    add(green, {x, 0});
    add(red, {x + 20, 20});
  }
  screen.Capture();
  // The second green touches neither earlier picture, so it can join the first green's call, and
  // the second red can join the first red's: two calls for four pictures.
  EXPECT_EQ(Renderer::DrawCalls(), 2);
  for (const int x : {10, 270}) EXPECT_THAT(screen.At(x, 10), Shows(kGreen)) << "at x = " << x;
  for (const int x : {120, 380}) EXPECT_THAT(screen.At(x, 120), Shows(kRed)) << "at x = " << x;

  for (const float x : {0.0f, 20.0f}) add(green, {x, 280});
  add(red, {100, 260});
  add(green, {200, 280});
  screen.Capture();
  EXPECT_THAT(screen.At(250, 400), Shows(kGreen));
  EXPECT_THAT(screen.At(150, 400), Shows(kRed));
  // The first two new greens lie clear of the earlier reds and join the green call, and the new
  // red, which must cover them, joins the red one. The last green has to cover that red, so it
  // cannot go back to the first call and takes a third.
  EXPECT_EQ(Renderer::DrawCalls(), 3);
}

TEST_F(Painting, MoreTexturesThanSlotsKeepTheirOwnColours) {
  for (int i = 0; i < 9; ++i) {
    // Nine different greys, from 0 to 1 in steps of an eighth, so a card that took a neighbour's
    // texture would show it.
    AddCard(Rect::FromSize({i * 10, 0}, {10, 10}), kWhite)->texture =
        Texture::FromBitmap({1, 1, Color::Grey(i / 8.f)});
  }
  screen.Capture();
  for (int i = 0; i < 9; ++i) EXPECT_THAT(screen.At(i * 10 + 5, 5), Shows(Color::Grey(i / 8.f)));
}

TEST_F(Painting, FilesLoadUprightWithNoDarkFringeAndLeaveWithTheirScene) {
  TemporaryDataFolder folder;
  const auto file = DataFolder::Path() / "picture";
  Baked::Pixels whiteOverNothing(1, 2);
  // Row 0 is the top: white above, nothing below. Halfway up, the filter mixes them evenly, and
  // over red that must give (1, 0.5, 0.5); mixing the black of the clear pixel into the colour
  // would give (0.75, 0.25, 0.25).
  whiteOverNothing.At(0, 0) = 0xFFFFFFFF;
  ASSERT_TRUE(Files::Write(file, Baked::EncodePixels(whiteOverNothing)));
  const TexturePtr texture = Texture::FromFile(file, 1, 2);
  Scenes::Register("Empty", [](Node) {});
  camera->background = kRed;
  screen.Capture();
  const std::size_t bytesBefore = Texture::ResidentBytes();

  AddCard(kWholeScreen, kWhite)->texture = texture;
  screen.Capture();
  EXPECT_THAT(screen.At(64, 120), Shows(kWhite));
  EXPECT_THAT(screen.At(64, 64), Shows({1, 0.5f, 0.5f}));
  EXPECT_THAT(screen.At(64, 8), Shows(kRed));
  EXPECT_GT(Texture::ResidentBytes(), bytesBefore);

  Scenes::Load("Empty");
  StepSeconds(3);
  EXPECT_EQ(Texture::ResidentBytes(), bytesBefore);

  // The first camera went with its scene. The test has kept the texture, whose pixels are read
  // from the file again.
  screen.AddPixelCamera();
  AddCard(kWholeScreen, kWhite)->texture = texture;
  screen.Capture();
  EXPECT_THAT(screen.At(64, 120), Shows(kWhite));
}

// It is found out only as the rows arrive, after the texture has been made at the page's size; or, when the
// page was read ahead, as it is about to be.
TEST_F(Painting, APageDamagedPartWayDrawsNothingAndSaysSo) {
  TemporaryDataFolder folder;
  const auto file = DataFolder::Path() / "torn";
  const std::string whole = Baked::EncodePixels(Baked::Pixels(kPageSide, kPageSide));
  ASSERT_TRUE(Files::Write(file, whole.substr(0, whole.size() - 4)));
  camera->background = kRed;
  screen.Capture();

  for (const bool readAhead : {false, true}) {
    const std::size_t before = Texture::ResidentBytes();
    const TexturePtr page = Texture::FromFile(file, kPageSide, kPageSide);
    if (readAhead) page->ReadAhead();
    const Ref<MeshRenderer> card = AddCard(kWholeScreen, kWhite);
    card->texture = page;
    // Begun after the reading ahead, so the one message counted here is raised while drawing.
    const LogCapture log;
    screen.Capture();
    EXPECT_EQ(log.Count("Cannot read the picture"), 1) << "read ahead: " << readAhead;
    EXPECT_THAT(screen.At(64, 64), Shows(kRed)) << "read ahead: " << readAhead;
    // Four bytes are one pixel's worth, where the whole page would take 16384: the full-sized
    // texture has been given up.
    EXPECT_EQ(Texture::ResidentBytes() - before, 4u) << "read ahead: " << readAhead;
    Destroy(card->Object());
    StepFrames(1);
  }
}

// Unpacked on another thread, with its smaller levels made there, a page draws as one read on the spot
// does, whole and at a quarter of its size.
TEST_F(Painting, APageReadAheadDrawsAsOneReadWhenDrawn) {
  TemporaryDataFolder folder;
  Baked::Pixels noise(kPageSide, kPageSide);
  std::uint32_t seed = 1;
  for (std::uint32_t& pixel : noise.values) {
    // A fixed rule that wraps at 32 bits, so the noise is the same on each run; the alpha byte is
    // then set to full.
    seed = seed * 1664525u + 1013904223u;
    pixel = seed | 0xFF000000u;
  }
  const auto file = DataFolder::Path() / "noise";
  ASSERT_TRUE(Files::Write(file, Baked::EncodePixels(noise)));
  const auto capture = [&](bool readAhead) {
    const TexturePtr page = Texture::FromFile(file, kPageSide, kPageSide, {.mipmaps = true});
    if (readAhead) page->ReadAhead();
    // The second card shows 64 pixels in 16 and so reads a smaller level.
    std::vector<Ref<MeshRenderer>> cards{AddCard({{0, 0}, {64, 64}}, kWhite),
                                         AddCard({{80, 0}, {16, 16}}, kWhite)};
    for (const Ref<MeshRenderer>& card : cards) card->texture = page;
    Bitmap picture = screen.Capture();
    for (const Ref<MeshRenderer>& card : cards) Destroy(card->Object());
    StepFrames(1);
    return picture;
  };
  const Bitmap onTheSpot = capture(false);
  EXPECT_EQ(capture(true).bytes, onTheSpot.bytes);
}

// One not drawn by the next release of unused pictures is let go, and read again if it is drawn after all.
TEST_F(Painting, APageReadAheadAndNotDrawnByTheNextReleaseIsLetGo) {
  TemporaryDataFolder folder;
  screen.Capture();
  const TexturePtr page = Page("changed", 0xFFFFFFFF);
  page->ReadAhead();
  // The returned reference ends with this statement, so the test lets go of the texture while it
  // may still be reading.
  Page("gone")->ReadAhead();
  // The release comes before the file is rewritten, so green can only come from a second reading;
  // a white card would mean that the first one was kept.
  Texture::ReleaseUnused();
  constexpr std::uint32_t kOpaqueGreen = 0xFF00FF00;
  Page("changed", kOpaqueGreen);
  AddCard(kWholeScreen, kWhite)->texture = page;
  screen.Capture();
  EXPECT_THAT(screen.At(64, 64), Shows(kGreen));
}

// The old scene's pages go before the new scene draws, so that the two are never in memory at once.
TEST_F(Painting, APageThatNothingAliveHoldsLeavesAtOnceWithItsScene) {
  TemporaryDataFolder folder;
  // The test's own references do not count as holding a page: left goes although this variable
  // still points to it. What counts is use by something in a scene.
  const TexturePtr left = Page("left"), shared = Page("shared"), kept = Page("kept"), later = Page("later");
  const Ref<MeshRenderer> keeper = AddCard(kWholeScreen, kWhite);
  keeper->texture = kept;
  keeper->Object()->KeepAcrossScenes();
  AddCard(kWholeScreen, kWhite)->texture = left;
  AddCard(kWholeScreen, kWhite)->texture = shared;
  Scenes::Register("Next", [&](Node) {
    AddCard(kWholeScreen, kWhite)->texture = shared;
    AddCard(kWholeScreen, kWhite)->texture = later;
  });
  screen.Capture();
  const std::size_t before = Texture::ResidentBytes();

  Scenes::Load("Next");
  StepFrames(2);
  // Left has gone; shared and kept stay, and later has not been read, since the old camera went
  // with its scene and nothing has been drawn.
  EXPECT_EQ(before - Texture::ResidentBytes(), kPageBytes);
  screen.AddPixelCamera();
  screen.Capture();
  // Now later is read too, so three pages are in memory as before.
  EXPECT_EQ(Texture::ResidentBytes(), before);
}

// A window's page, say, is not kept for the rest of the scene once the window has closed.
TEST_F(Painting, APageUnseenForSomeSecondsLeavesAndComesBackWhenShownAgain) {
  TemporaryDataFolder folder;
  const TexturePtr seen = Page("seen"), unseen = Page("unseen", 0xFFFFFFFF);
  camera->background = kRed;
  AddCard(kWholeScreen, kWhite)->texture = seen;
  const Ref<MeshRenderer> window = AddCard({{0, 0}, {30, 30}}, kWhite, -1);
  window->texture = unseen;
  screen.Capture();
  const std::size_t shown = Texture::ResidentBytes();

  window->SetEnabled(false);
  // Sixteen seconds at 60 frames a second. The window and the test both still hold the page; being
  // unseen is enough for it to go.
  for (int frame = 0; frame < 16 * 60; ++frame) screen.engine.Step(true);
  EXPECT_EQ(shown - Texture::ResidentBytes(), kPageBytes);

  window->SetEnabled(true);
  screen.Capture();
  EXPECT_EQ(Texture::ResidentBytes(), shown);
  EXPECT_THAT(screen.At(10, 10), Shows(kWhite));
  EXPECT_THAT(screen.At(60, 60), Shows(kRed));
}

// The first frame's pages get their smaller levels before the driver makes its own, on the second frame:
// a page seen small must look the same on both. One page halves evenly to its last level, the other not.
TEST_F(Painting, APageSeenSmallLooksTheSameOnTheFirstFrameAsLater) {
  TemporaryDataFolder folder;
  std::vector<TexturePtr> pages;
  std::uint32_t noise = 12345;
  for (const auto& [width, height] : {std::pair{96, 64}, std::pair{100, 72}}) {
    Baked::Pixels pixels(width, height);
    for (std::uint32_t& pixel : pixels.values) pixel = noise = noise * 1664525u + 1013904223u;
    const auto file = DataFolder::Path() / fmt::format("noise_{}", width);
    ASSERT_TRUE(Files::Write(file, Baked::EncodePixels(pixels)));
    pages.push_back(Texture::FromFile(file, width, height, {.mipmaps = true}));
  }
  // At 0.4, 0.2 and 0.1 of its size a page is read from its first, second and third smaller level.
  AddSketch([&](Painter& painter) {
    for (float y = 0; const TexturePtr& page : pages) {
      for (float x = 0; const float scale : {0.4f, 0.2f, 0.1f}) {
        painter.Draw(Quad(Rect::FromSize({x, y}, Vec2(page->Width(), page->Height()) * scale)), Mat4(1),
                     {.texture = page.get()});
        x += page->Width() * scale + 1;
      }
      // The taller page is 72 * 0.4 = 28.8 high at its largest, so rows 40 apart do not overlap.
      y += 40;
    }
  });

  // Nothing may be captured before this, for the pages must meet their first frame here.
  const Bitmap first = screen.Capture();
  EXPECT_EQ(screen.Capture().bytes, first.bytes);
}

// A closed window's page does not wait for the pages of the scene to be counted: once nothing holds it
// and a second has passed without its being drawn, it goes. One that something draws without holding it
// stays.
TEST_F(Painting, AClosedWindowsPageLeavesWithinTwoSecondsUnlessItIsStillDrawn) {
  TemporaryDataFolder folder;
  TexturePtr window = Page("window"), drawnUnheld = Page("drawn");
  const Texture* drawn = drawnUnheld.get();
  const Ref<MeshRenderer> card = AddCard({{0, 0}, {30, 30}}, kWhite);
  card->texture = std::exchange(window, {});
  // The sketch knows its page by a bare pointer, which does not count as holding it; being drawn
  // in each frame is what keeps the page.
  AddSketch([&](Painter& painter) { painter.Draw(Quad({{40, 40}, {70, 70}}), Mat4(1), {.texture = drawn}); });
  screen.Capture();
  const std::size_t shown = Texture::ResidentBytes();

  // Its maker's reference, which the page catalogue keeps for good.
  window = card->texture;
  Destroy(card->Object());
  for (int frame = 0; frame < 120; ++frame) screen.engine.Step(true);
  EXPECT_EQ(shown - Texture::ResidentBytes(), kPageBytes);
}

TEST_F(Painting, AMagnifiedDistanceFieldHasAnEdgeOnePixelWide) {
  const TexturePtr atlas = Texture::SingleChannel(4, 4);
  AddSketch([&](Painter& painter) {
    painter.Draw(Quad(kWholeScreen), Mat4(1), {.texture = atlas.get(), .field = DistanceField{.range = 3}});
  });
  screen.Capture();
  // Sent after a first capture, so the change has to reach a texture already in use. The values
  // rise from 0 to 255 across four texels, 32 pixels each, and pass the middle at x = 64. Plain
  // filtering would spread that rise over many pixels; here 62 is black and 65 white.
  atlas->Update(0, 0, 4, 2, std::array<std::uint8_t, 8>{0, 85, 170, 255, 0, 85, 170, 255});
  screen.Capture();
  EXPECT_THAT(screen.At(62, 120), Shows(kBlack));
  EXPECT_THAT(screen.At(65, 120), Shows(kWhite));
  EXPECT_THAT(screen.At(120, 8), Shows(kBlack));
  EXPECT_THROW(atlas->Update(2, 0, 4, 1, std::array<std::uint8_t, 4>{}), std::out_of_range);
}

TEST_F(Painting, ClipsAndMasksNestAndEndWithTheirDrawable) {
  Bitmap leftHalf(2, 1);
  leftHalf.Set(0, 0, kWhite);
  const TexturePtr shape = Texture::FromBitmap(leftHalf);
  AddSketch([&](Painter& painter) {
    // The quad's colour is clear and the mask still lets the left half through: the shape comes
    // from the picture.
    painter.PushMask(Quad(kWholeScreen, Color::Clear()), Mat4(1), shape.get());
    painter.PushMask(Quad({{0, 0}, {128, 64}}), Mat4(1), nullptr);
    painter.Draw(Quad(kWholeScreen, kRed), Mat4(1), {});
    painter.PopMask();
    painter.PushClip(Corners({{0, 96}, {128, 128}}));
    // Clips narrow one another: y from 96 and x from 32. The first mask is still on, so green ends
    // at x = 64.
    painter.PushClip(Corners({{32, 0}, {128, 128}}));
    painter.Draw(Quad(kWholeScreen, kGreen), Mat4(1), {});
    // Leaves a mask and two clips open. The blue card, drawn next and outside all three, shows
    // only if they end with this drawable.
    throw std::runtime_error("Left open");
  });
  AddCard({{120, 0}, {128, 8}}, kBlue, -1);

  screen.Capture();
  EXPECT_THAT(screen.At(30, 30), Shows(kRed));
  EXPECT_THAT(screen.At(48, 110), Shows(kGreen));
  EXPECT_THAT(screen.At(124, 4), Shows(kBlue));
  for (const auto [x, y] : {std::pair{100, 30}, {48, 80}, {16, 110}, {100, 110}}) {
    EXPECT_THAT(screen.At(x, y), Shows(kBlack)) << x << ", " << y;
  }
}

TEST_F(Painting, NamedShadersReadMaterialThenGlobalValuesAndRawVertices) {
  // The vertex code shifts the cards by 500 into view, so they must not be dropped for lying off
  // screen, and the vertex colour's alpha of 0 must not hide them. _Red is 0.5 from the globals
  // for the first card and 1 from the second's own material.
  Shaders::Register("Probe", {.declarations = "uniform float _Red; uniform vec4 _Shift;",
                              .vertex = "position += _Shift.xyz;",
                              .fragment = "return vec4(_Red, color.g, uv2.y, 1.0);"});
  Shaders::Globals().SetFloat("_Red", 0.5f);
  Shaders::Globals().SetVector("_Shift", {500, 0, 0, 0});
  const Color parameters{0, 1, 0, 0};
  const auto plain = AddCard({{-500, 0}, {-436, 128}}, parameters);
  const auto own = AddCard({{-436, 0}, {-372, 128}}, parameters);
  plain->material = own->material = Material("Probe");
  own->material.SetFloat("_Red", 1);
  own->color.a = 0.5f;

  screen.Capture();
  EXPECT_THAT(screen.At(32, 32), Shows({0.5f, 1, 0.25f}));
  // So near the top uv2.y is almost 1 and the shader gives solid white; the half comes from
  // own->color, over black.
  EXPECT_THAT(screen.At(96, 127), Shows(Color::Grey(0.5f)));
}

TEST_F(Painting, ABrokenOrUnknownShaderIsLoggedOnceAndTheDefaultStandsIn) {
  const LogCapture log;
  Shaders::Register("Broken", {.fragment = "return nonsense;"});
  AddCard({{0, 0}, {64, 128}}, kRed)->material = Material("Broken");
  AddCard({{64, 0}, {128, 128}}, kGreen)->material = Material("Unheard");
  screen.Capture();
  screen.Capture();
  EXPECT_THAT(screen.At(32, 32), Shows(kRed));
  EXPECT_THAT(screen.At(96, 32), Shows(kGreen));
  EXPECT_EQ(log.Count("Broken"), 1);
  EXPECT_EQ(log.Count("Unheard"), 1);
}

TEST_F(Painting, LightAndFogActOnlyWhereWanted) {
  auto& air = SceneObject::Create("Air")->Add<Atmosphere>()->settings;
  air.fog = {.enabled = true, .color = kBlue, .start = 100, .end = 900};
  air.ambientColor = kRed;
  air.ambientIntensity = 0.5f;
  const auto sun = SceneObject::Create("Sun")->Add<Light>();
  sun->type = LightType::Directional;
  sun->color = kGreen;
  AddCard({{54, 54}, {64, 74}}, kWhite, 400);
  const auto lamp = AddCard({{64, 54}, {74, 74}}, kWhite, 400);
  lamp->lit = lamp->fogged = false;

  screen.Capture();
  // Ambient red at 0.5 and the full green sun make (0.5, 1, 0). The fog, halfway between 100 and
  // 900, mixes in half blue: (0.25, 0.5, 0.5).
  EXPECT_THAT(screen.At(60, 64), Shows({0.25f, 0.5f, 0.5f}));
  EXPECT_THAT(screen.At(70, 64), Shows(kWhite));
}

TEST_F(Painting, TheSkyBlendsTwoGradientsFromTheHorizonUp) {
  const Gradient noClouds{{0, Color::Clear()}};
  Material sky = Sky::MakeMaterial(Sky::GradientTexture({{0.1f, kRed}, {0.3f, kBlack}}, noClouds));
  sky.SetTexture("_SkyDest", Sky::GradientTexture({{0, kBlue}}, noClouds));
  sky.SetFloat("_SkyBlendFactor", 0.25f);
  Atmosphere::Current().sky = sky;
  camera->orthographic = false;
  camera->clear = CameraClear::Sky;
  screen.Capture();
  // Just below the horizon the sky keeps the colour of the lowest key, red, at three quarters,
  // with a quarter of blue. Near the top the first gradient has reached black, and the quarter of
  // blue is left.
  EXPECT_THAT(screen.At(64, 60), Shows({0.75f, 0, 0.25f}));
  EXPECT_THAT(screen.At(64, 126), Shows({0, 0, 0.25f}));
}

TEST_F(Painting, BlurSoftensItsOwnCameraAndSparesLaterOnes) {
  camera->cullingMask = Layers::Mask(0);
  const auto blur = camera->Object()->Add<BlurEffect>();
  const auto interface = screen.AddPixelCamera();
  interface->clear = CameraClear::Nothing;
  interface->cullingMask = Layers::Mask(5);
  AddCard({{0, 0}, {64, 128}}, kWhite);
  AddCard({{100, 100}, {110, 110}}, kRed)->Object()->SetLayer(5);

  screen.Capture();
  EXPECT_THAT(screen.At(68, 30), Shows(kBlack));

  blur->blurFactor = 1;
  screen.Capture();
  // 4 pixels outside the white card's edge at x = 64, black until the blur carries some white
  // over. The later camera's red card keeps a hard edge at x = 110.
  EXPECT_THAT(screen.At(68, 30), Shows(Color::Grey(0.3f), 0.15f));
  EXPECT_THAT(screen.At(10, 30), Shows(kWhite));
  EXPECT_THAT(screen.At(109, 105), Shows(kRed));
  EXPECT_THAT(screen.At(110, 105), Shows(kBlack));
}

TEST_F(Painting, OnlyChosenLayersBloomAndOnlyWhereTheyShow) {
  const auto bloom = camera->Object()->Add<BloomEffect>();
  bloom->layerMask = Layers::Mask(18);
  bloom->iterations = 1;
  AddCard({{8, 8}, {40, 40}}, kRed)->Object()->SetLayer(18);
  AddCard({{88, 8}, {120, 40}}, kGreen);
  AddCard({{88, 88}, {120, 120}}, kRed)->Object()->SetLayer(18);
  AddCard({{80, 80}, {128, 128}}, kBlack, -1);

  screen.Capture();
  // Three pixels outside its edge the red card on layer 18 glows, while the green one does not.
  // The last point lies on the black card that hides the other red one, whose glow must not come
  // through.
  EXPECT_GT(screen.At(43, 24).r, 0.1f);
  EXPECT_THAT(screen.At(85, 24), Shows(kBlack));
  EXPECT_THAT(screen.At(104, 104), Shows(kBlack));
}

TEST_F(Painting, AFilterRedrawsTheFinishedPicture) {
  // Swaps red and green, so the red card ends up green while the black background stays as it was.
  Shaders::Register("Swap", {.fragment = "return Texel(uv).grba;"});
  camera->Object()->Add<FilterEffect>()->material = Material("Swap");
  AddCard({{0, 0}, {64, 64}}, kRed);
  screen.Capture();
  EXPECT_THAT(screen.At(32, 32), Shows(kGreen));
  EXPECT_THAT(screen.At(32, 96), Shows(kBlack));
}

TEST_F(Painting, ABackdropOutlastsItsSceneryAndStillHidesWhatIsBehindIt) {
  const auto ground = AddCard(kWholeScreen, kGreen, -20);
  ground->order = DrawOrder::kGround;
  const auto tree = AddCard({{0, 0}, {64, 128}}, kRed);
  const auto snapshot = screen.AddPixelCamera();
  snapshot->SetEnabled(false);
  snapshot->target = camera->backdrop = Texture::RenderTarget(128, 128);
  snapshot->Render();
  ground->SetEnabled(false);
  tree->SetEnabled(false);
  // Blue, at depth 10, is behind the tree at 0 but over the ground, whose order puts it beneath
  // the cards despite its depth of -20. With the scenery disabled, the tree can hide blue only
  // through the depth kept in the backdrop.
  AddCard({{0, 0}, {128, 32}}, kBlue, 10);
  AddCard({{0, 96}, {128, 128}}, kWhite, -10);

  screen.Capture();
  EXPECT_THAT(screen.At(96, 64), Shows(kGreen));
  EXPECT_THAT(screen.At(32, 16), Shows(kRed));
  EXPECT_THAT(screen.At(96, 16), Shows(kBlue));
  EXPECT_THAT(screen.At(32, 112), Shows(kWhite));
}

TEST_F(Painting, APointIsDrawnWhereTheCameraSaysItIs) {
  camera->orthographic = false;
  // The view covers x from 32 to 128 and y from 0 to 96, so a conversion that took the whole
  // screen would miss. The point is 10 deep, where the card is small enough that 10 pixels higher
  // is background.
  camera->viewport = {{0.25f, 0}, {1, 0.75f}};
  camera->Object()->SetEuler({20, 30, 10});
  const Vec3 point = camera->ScreenToWorld({100, 20, 10});
  AddCard({{-0.3f, -0.3f}, {0.3f, 0.3f}}, kRed)->Object()->SetPosition(point);
  screen.Capture();
  EXPECT_THAT(screen.At(100, 20), Shows(kRed));
  EXPECT_THAT(screen.At(100, 30), Shows(kBlack));
}

}  // namespace
