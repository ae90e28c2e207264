// The ground, the path and the stream, and the light that falls on them.

#include "content/woods/scenery.h"
#include "platform/math/scalars.h"
#include "platform/random/random_source.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"

namespace {

// How much lies behind the entrance.
constexpr float kBackStage = 4;

// All sheets lie at the same height, so only the order keeps them apart: grass 0, stream 1, path
// 2, shade 3, pools 4. Without a sprite the sheet shows just the colours of its vertices.
Ref<MeshRenderer> AddSheet(Node area, std::string name, int order, std::string_view sprite = {}) {
  const Node object = area->AddChild(std::move(name));
  object->SetLayer(Layer::Ground);
  const auto sheet = object->Add<MeshRenderer>();
  sheet->order = DrawOrder::kGround + order;
  if (!sprite.empty()) sheet->texture = Sprite::Find(sprite).texture;
  return sheet;
}

// It darkens away from the path, as the trees close in.
void LayGround(Mesh& mesh, const AreaPlan& plan, float depth) {
  constexpr float kTile = 5;
  constexpr float kRowDepth = 3;
  constexpr float kLightest = 1.5f, kDarkest = 7;
  constexpr Color kDeepShade{0.62f, 0.7f, 0.72f};
  // Narrow steps near the path, where the shade changes, and wide ones far out. There are columns
  // exactly at 1.5 and 7, where the darkening starts and ends.
  constexpr std::array kColumns{-60.f, -40.f, -26.f, -16.f, -10.f, -7.f, -4.f, -1.5f,
                                1.5f,  4.f,   7.f,   10.f,  16.f,  26.f, 40.f, 60.f};

  const int rows = Math::CeilToInt(depth / kRowDepth);
  for (int row = 0; row <= rows; ++row) {
    for (const float side : kColumns) {
      // The columns are offsets from the path and not fixed x values, so the light strip bends
      // with it. Row 0 lies at z = -4, behind the entrance.
      const Vec3 point = plan.path.At(static_cast<float>(row) * kRowDepth - kBackStage, side);
      // At 4 from the path the blend is (4 - 1.5) / 5.5, about 0.45 of the way to the deep shade.
      const Color shade =
          Math::Lerp(Color::White(), kDeepShade, Math::InverseLerp(kLightest, kDarkest, std::abs(side)));
      // The texture is laid by world position, so it repeats every 5 units however uneven the
      // columns are.
      mesh.AddVertex({point, shade * plan.groundTint, Vec2(point.x, point.z) / kTile});
    }
  }
  mesh.JoinGrid(kColumns.size() - 1, rows);
}

// Lays one row per unit of z, from -4 to at least endsAt: a path of 60 takes 64 rows. The width is
// measured along x and not square to the course, so a sharp bend looks narrower.
void LayRibbon(Mesh& mesh, const Course& course, float width, float endsAt) {
  const int rows = Math::CeilToInt(endsAt + kBackStage);
  for (int row = 0; row <= rows; ++row) {
    const float z = static_cast<float>(row) - kBackStage;
    // Slightly inside the picture, so that its opposite edge does not bleed in.
    for (const float across : {0.005f, 0.995f}) {
      // Dividing by the width makes one repeat as long as the ribbon is wide, which keeps the
      // picture's proportions.
      mesh.AddVertex({.position = course.At(z, (across - 0.5f) * width), .uv = {across, z / width}});
    }
  }
  mesh.JoinGrid(1, rows);
}

// Leaves throw shade across the path, and the light gets through between them and wherever a wave waits.
void Dapple(Mesh& shade, Mesh& light, const AreaPlan& plan) {
  constexpr Color kShade = Color::Hex(0x2B1B3D, 0.26f);
  // A generator of its own, so changes to the dapples leave the scatter of the plants as it was.
  MersenneTwister chance(plan.seed);

  for (float z = 2; z < plan.path.Length(); z += 2.1f) {
    const float side = chance.Range(1.2f, 3.4f) * Math::Sign(chance.Range(-1.f, 1.f));
    AddPatch(shade, plan.path.At(z, side), {chance.Range(1.4f, 2.4f), chance.Range(0.7f, 1.2f)}, kShade);
    // The light falls across the path from its shade and nearer the middle: shade at 2 to the
    // right puts light at 1.2 to the left.
    AddPatch(light, plan.path.At(z + 1, -side * 0.6f), {chance.Range(0.6f, 1.2f), 0.6f},
             plan.light.WithAlpha(0.14f));
  }
  for (const float wave : plan.waves) {
    AddPatch(light, plan.path.At(wave + 0.8f), {2.8f, 2.8f}, plan.light.WithAlpha(0.16f));
  }
}

}  // namespace

void AddPatch(Mesh& mesh, Vec3 centre, Vec2 radii, Color colour) {
  constexpr int kSides = 12;
  constexpr float kSolidShare = 0.55f;

  // Three rings of 13 vertices each. The first is gathered in the centre, the colour holds out to
  // 0.55 of the radii, and from there it fades to nothing at the rim. The thirteenth vertex
  // repeats the first to close the ring.
  for (const float ring : {0.f, kSolidShare, 1.f}) {
    for (int side = 0; side <= kSides; ++side) {
      const float angle = 2 * Math::kPi * static_cast<float>(side) / kSides;
      const Vec3 outwards{std::cos(angle) * radii.x, 0, std::sin(angle) * radii.y};
      mesh.AddVertex(
          {.position = centre + outwards * ring, .color = ring < 1 ? colour : colour.WithAlpha(0)});
    }
  }
  mesh.JoinGrid(kSides, 2);
}

void AddFloor(Node area, const WoodPlan& wood, const AreaPlan& plan) {
  constexpr float kPathWidth = 2.8f;
  constexpr float kStreamWidth = 3.8f;
  constexpr float kToTheHorizon = 50;
  // Grass and stream run on 50 past the end of the path, so that the ground does not stop in plain
  // view. The path itself ends at its last point.
  const float depth = plan.path.Length() + kToTheHorizon;

  LayGround(AddSheet(area, "Grass", 0, wood.ground)->mesh, plan, depth);
  if (plan.stream.Exists()) {
    LayRibbon(AddSheet(area, "Stream", 1, wood.stream)->mesh, plan.stream, kStreamWidth, depth);
  }
  LayRibbon(AddSheet(area, "Path", 2, wood.path)->mesh, plan.path, kPathWidth, plan.path.Length());

  const auto shade = AddSheet(area, "Shade", 3);
  const auto light = AddSheet(area, "Pools", 4);
  light->material = Material::Additive();
  Dapple(shade->mesh, light->mesh, plan);
}
