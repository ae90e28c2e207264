// A wood with everything the renderer can do in it. It holds the budget of draw calls, and leaves
// pictures for a person to judge.

#include "platform/math/scalars.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/ribbon_trail.h"
#include "platform/random/random.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera_effects.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/sky.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "support/frames.h"
#include "support/offscreen.h"

namespace {

// The fireflies and the comet are on this layer and so get the bloom; the sparks stay off it.
constexpr int kGlowLayer = 18;
constexpr Color kInk = Color::Hex(0x2B1B3D), kMoss = Color::Hex(0x4F8A5B), kGold = Color::Hex(0xE8B23A);
constexpr Color kRose = Color::Hex(0xD9667B), kMist = Color::Hex(0xE9D9B8);

// Fills a square picture by asking colorAt for each pixel, with coordinates from 0 to 1 inclusive
// and y upwards, so row 0 of the bitmap is y = 1. The size must be at least 2, since the
// coordinates are divided by size - 1.
TexturePtr Paint(int size, TextureOptions options, const std::function<Color(Vec2)>& colorAt) {
  Bitmap bitmap(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) bitmap.Set(x, y, colorAt(Vec2(x, size - 1 - y) / (size - 1.0f)));
  }
  return Texture::FromBitmap(bitmap, options);
}

// Works with distances to the outline, negative inside. The crown is a circle of radius 0.3 with a
// slight ripple; the trunk narrows from a half width of 0.05 at the foot to 0.03 where it ends at
// y = 0.5. The smaller of the two distances joins them into one shape.
Color Tree(Vec2 at) {
  const float crown =
      glm::distance(at, {0.5f, 0.66f}) - 0.3f + 0.012f * std::sin(at.x * 40) * std::sin(at.y * 40);
  const float trunk = std::max(std::abs(at.x - 0.5f) - 0.05f + 0.04f * at.y, at.y - 0.5f);
  const float outside = std::min(crown, trunk);
  const Color fill = crown < 0 ? kMoss * Color::Grey(0.4f + at.y) : Color::Hex(0x7A5238);
  // Ink takes over from the fill starting 0.008 inside the edge, about 4 pixels of 512, and over
  // the last 0.0025 the alpha runs from 1 down to 0, which smooths the outline.
  return Math::Lerp(fill, kInk, (outside + 0.008f) * 400).WithAlpha(Math::Clamp01(-outside * 400));
}

// Repeats without a seam: x and y enter through whole turns, so the colour at 0 and at 1 is the
// same. The brightness stays within 0.12 of 1.1.
Color Grass(Vec2 at) {
  const Vec2 turns = at * (2 * Math::kPi);
  return kMoss *
         Color::Grey(1.1f + 0.12f * std::sin(turns.x + 2 * std::sin(turns.y)) * std::cos(2 * turns.y));
}

Ref<Camera> BuildView() {
  auto& air = SceneObject::Create("Air")->Add<Atmosphere>()->settings;
  air.fog = {.enabled = true, .color = kMist, .start = 6, .end = 42};
  air.sky = Sky::MakeMaterial(
      Sky::GradientTexture({{0, kMist}, {0.5f, Color::Hex(0x6FB3C4)}}, {{0, Color::Grey(1, 0.7f)}}));
  const auto camera = SceneObject::Create("Camera")->Add<Camera>();
  camera->Object()->SetPosition({0, 2.2f, 0});
  camera->Object()->SetEuler({5, 0, 0});
  camera->clear = CameraClear::Sky;
  return camera;
}

void BuildWood() {
  const auto ground = SceneObject::Create("Ground")->Add<MeshRenderer>();
  ground->mesh = Meshes::Ground({90, 90}, 2);
  ground->texture = Paint(256, {.repeat = true, .mipmaps = true}, Grass);
  ground->order = DrawOrder::kGround;

  const Sprite tree{
      .texture = Paint(512, {.mipmaps = true}, Tree), .size = {600, 600}, .pivot = Anchor::Bottom};
  for (int i = 0; i < 30; ++i) {
    const auto renderer = SceneObject::Create("Tree")->Add<SpriteRenderer>();
    renderer->sprite = tree;
    renderer->billboard = Billboard::Upright;
    // The trees stand alternately left and right, one unit further back each time and at least 3
    // from the middle, which leaves the view between them open. The last is at z = 38, shortly
    // before the fog is complete at 42.
    const float side = i % 2 == 0 ? -1 : 1;
    renderer->Object()->SetPosition({side * Random::Range(3.0f, 4.0f + i * 0.3f), 0, 9.0f + i});
  }

  for (int i = 0; const char* name : {"dodo", "marchhare", "flamingo", "walrus"}) {
    const Node figure = SceneObject::Create(name);
    // Depths of 6.5, 8.5, 14.5 and 24.5, on alternate sides.
    figure->SetPosition({i % 2 == 0 ? -0.9f : 1.2f, 0, 6.5f + 2 * i * i});
    figure->SetLocalScale(0.4f);
    figure->Add<Skeleton>(name)->Play("idle", true);
    figure->Add<SkeletonRenderer>();
    ++i;
  }
}

void BuildEffects() {
  const Node fireflies = SceneObject::Create("Fireflies");
  fireflies->SetLayer(kGlowLayer);
  fireflies->SetPosition({0, 1.5f, 10});
  fireflies->Add<ParticleSystem>()->settings = {.blend = Blend::Additive,
                                                .color = kGold,
                                                .size = {0.15f, 0.3f},
                                                .loop = true,
                                                .prewarm = true,
                                                .rate = 12,
                                                .lifetime = {2, 4},
                                                .area = {7, 3, 8},
                                                .wander = 0.3f};

  const Node sparks = SceneObject::Create("Sparks");
  sparks->SetPosition({0.6f, 0.5f, 5.5f});
  sparks->Add<ParticleSystem>()->settings = {.palette = {kGold, kRose, Color::White()},
                                             .size = 0.12f,
                                             .stretch = 0.1f,
                                             .bursts = {{60}},
                                             .speed = {1, 3},
                                             .gravity = {0, -1, 0},
                                             .drag = 2};

  const auto trail = SceneObject::Create("Comet")->Add<RibbonTrail>();
  trail->Object()->SetLayer(kGlowLayer);
  trail->width = 0.4f;
  trail->lifetime = 0.5f;
  trail->colorOverLife = {{0, Color::White()}, {0.3f, kRose}, {1, kRose.WithAlpha(0)}};
  // A trail shows where its object has been, so the comet has to be moved a frame at a time; put
  // straight at its end point it would leave no curve. The same 30 frames also carry the sparks
  // and fireflies on from their start.
  for (int frame = 0; frame < 30; ++frame) {
    trail->Object()->SetPosition({1.2f * std::sin(frame * 0.17f), 4.4f - frame * 0.07f, 6});
    StepFrames(1);
  }
}

TEST(WoodGallery, AWoodWithFiguresAndEffectsTakesFewDrawCalls) {
  Offscreen screen;
  const auto camera = BuildView();
  BuildWood();
  BuildEffects();
  camera->Object()->Add<BloomEffect>()->layerMask = Layers::Mask(kGlowLayer);
  screen.Save("wood");
  // The 30 trees, 4 figures and the ground would by themselves break this limit at one call
  // apiece. The count is read before the blur is added, so it covers the first picture alone.
  EXPECT_LE(Renderer::DrawCalls(), 25);

  camera->Object()->Add<BlurEffect>()->blurFactor = 1;
  screen.Save("wood_blurred");
}

}  // namespace
