/*
 * Builds the land as stacked sheets: tinted grass, then paths, water, decals, and shade under
 * buildings. They all lie at ground height, so height does not separate them. Each takes its draw
 * order from the child count of the one ground node, and whatever is added later is painted over
 * what came before. A stroke is first traced into a loop of spokes round its edge, and each coat
 * then lays a ring or a filled shape along that loop. AddGround holds the order, so moving a call
 * there changes what covers what.
 */
#include "content/village/ground.h"

#include <algorithm>

#include "content/kit/layers.h"
#include "content/village/map_pieces.h"
#include "platform/math/scalars.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shaders.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"

namespace Village {
namespace {

// World units per step of 1 in uv. As uv comes from the world place, the pattern runs on unbroken
// from one stroke to the next.
constexpr float kTileSize = 5;

// Scrolls v by 0.02 per unit of _Time, which is 0.1 world units at this tile size, while the sine
// sways u differently along z. The name must match the Material made in AddGround.
const ShaderRegistration kRipples(
    "VillageWater", {.declarations = "uniform float _Time;",
                     .vertex = "uv += vec2(0.012 * sin(_Time * 0.9 + position.z), _Time * 0.02);"});

// One coat of paint along the edges of strokes, measured outwards from them. Later coats hide where strokes
// meet, and only the last is filled, so that little is painted twice.
struct Coat {
  float outer = 0;
  // Unset means filled from the middle of the stroke. A negative value, here or in outer, lies
  // inside the stroke's edge.
  std::optional<float> inner;
  Color color;
  std::string_view tile;
};

// From the middle of a stroke to its edge.
struct Spoke {
  Vec2 centre;
  Vec2 direction;
  float length = 0;
};

Vertex GroundVertex(Vec2 place, Color color) { return {OnGround(place), color, place / kTileSize}; }

Ref<MeshRenderer> AddSheet(Node parent, std::string_view tile) {
  const auto sheet = parent->AddChild(tile.empty() ? "Edging" : std::string(tile))->Add<MeshRenderer>();
  sheet->order = DrawOrder::kGround + parent->ChildCount();
  sheet->texture = Sprite::Find(tile).texture;
  return sheet;
}

// Bright in the glades, and blue-green under the trees.
Color GrassTint(const Plan& plan, Vec2 place) {
  constexpr Color kShade = Color::Hex(0x78A8B4);
  const float dapple = 0.08f * std::sin(place.x * 0.9f + 2 * std::sin(place.y * 0.6f));
  // Woodedness is 1 at a glade's edge, so the tint starts inside it: 1.05 without dapple is
  // halfway to kShade. The dapple shifts this by at most 0.08, so the border is not a plain
  // ellipse.
  return Math::Lerp(Color::White(), kShade, Math::InverseLerp(0.65f, 1.45f, plan.Woodedness(place) + dapple));
}

void AddGrass(Node parent, const Plan& plan) {
  constexpr float kCellSize = 1.6f;
  // Rounding up keeps cells no larger than kCellSize: land 41 wide gets 26 columns of about 1.58.
  // The loops include the last index because 26 cells need 27 vertices.
  const glm::ivec2 cells(glm::ceil(plan.land.Size() / kCellSize));
  Mesh& mesh = AddSheet(parent, "village_grass")->mesh;
  for (int row = 0; row <= cells.y; ++row) {
    for (int column = 0; column <= cells.x; ++column) {
      const Vec2 place = plan.land.At(Vec2(column, row) / Vec2(cells));
      mesh.AddVertex(GroundVertex(place, GrassTint(plan, place)));
    }
  }
  mesh.JoinGrid(cells.x, cells.y);
}

// Up one side and round the end, with the edge as uneven as if cut with scissors.
void TraceSide(const std::vector<Stroke::Point>& points, std::vector<Spoke>& outline) {
  constexpr int kCapSteps = 14;
  const auto add = [&](const Stroke::Point& point, Vec2 direction) {
    const Vec2 edge = point.place + direction * point.radius;
    const float waver = 0.035f * (std::sin(edge.x * 3.1f + edge.y) + std::sin(edge.y * 2.7f - edge.x));
    outline.push_back({point.place, direction, point.radius + waver});
  };

  Vec2 ahead;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // Taken across both neighbours, which softens the bends. The last value is kept for the cap
    // below.
    ahead = Math::Normalised(points[i + 1].place - points[i > 0 ? i - 1 : 0].place);
    add(points[i], {-ahead.y, ahead.x});
  }
  // The half circle stops one step short of the far side, because the trace back begins there with
  // a spoke of its own.
  for (int step = 0; step < kCapSteps; ++step) {
    const float angle = Math::kPi * static_cast<float>(step) / kCapSteps;
    add(points.back(), Vec2(-ahead.y, ahead.x) * std::cos(angle) + ahead * std::sin(angle));
  }
}

std::vector<Spoke> OutlineOf(const Stroke& stroke) {
  std::vector<Spoke> outline;
  TraceSide(stroke.points, outline);
  // Walking backwards turns the same normal to the other side, so the two traces make one loop.
  // Repeating the first spoke closes it.
  TraceSide({stroke.points.rbegin(), stroke.points.rend()}, outline);
  outline.push_back(outline.front());
  return outline;
}

void Paint(Mesh& mesh, const std::vector<Spoke>& outline, const Coat& coat) {
  constexpr float kFeather = 0.025f;  // Stands in for anti-aliasing.
  for (const auto& [centre, direction, length] : outline) {
    // Each spoke gives a row of three vertices, the last a transparent rim, hence two cells across
    // in JoinGrid.
    mesh.AddVertex(GroundVertex(centre + direction * (coat.inner ? length + *coat.inner : 0), coat.color));
    mesh.AddVertex(GroundVertex(centre + direction * (length + coat.outer), coat.color));
    mesh.AddVertex(
        GroundVertex(centre + direction * (length + coat.outer + kFeather), coat.color.WithAlpha(0)));
  }
  mesh.JoinGrid(2, static_cast<int>(outline.size()) - 1);
}

// Returns the last coat.
Ref<MeshRenderer> AddStrokes(Node parent, const std::vector<Stroke>& strokes,
                             std::initializer_list<Coat> coats) {
  Ref<MeshRenderer> sheet;
  // All strokes get one coat before any gets the next. Finishing one stroke at a time would leave
  // the later one's edging drawn across the earlier one.
  for (const Coat& coat : coats) {
    sheet = AddSheet(parent, coat.tile);
    for (const Stroke& stroke : strokes) Paint(sheet->mesh, OutlineOf(stroke), coat);
  }
  return sheet;
}

void AddDecal(Node parent, const Prop& decal) {
  const auto picture = AddScenery(parent, decal);
  picture->billboard = Billboard::Off;
  picture->order = DrawOrder::kGround + parent->ChildCount();
  picture->Object()->SetLocalEuler({90, 0, 0});
}

// Whatever is built on dry land sits in the same patch of shade.
void AddSiteShade(Node parent, const Plan& plan, const Site& site) {
  constexpr float kScalePerUnit = 0.68f;
  // A negative distance is inside the stroke, so a site whose middle is in water gets no shade.
  const auto isUnder = [&](const Stroke& water) { return water.DistanceTo(site.place) < 0; };
  if (std::ranges::any_of(plan.waters, isUnder)) return;
  AddDecal(parent, {"village_site_shade", site.place, site.size * kScalePerUnit});
}

}  // namespace

void AddGround(Node parent, const Plan& plan) {
  const Node ground = parent->AddChild("Ground");
  ground->SetLayer(Layer::Terrain);
  AddGrass(ground, plan);
  AddStrokes(ground, plan.paths, {{0.05f, -0.02f, Color::Hex(0xA98A52)}, {.tile = "village_path"}});
  // For water of radius 1 the rings run 1.14 to 1.2, 1.02 to 1.15, 0.98 to 1.035 and 0.86 to 0.99,
  // and the fill ends at 0.88. Each overlaps the one before; without that, grass would show
  // between them.
  const auto water = AddStrokes(ground, plan.waters,
                                {{0.2f, 0.14f, Color::Hex(0x5C9450)},
                                 {0.15f, 0.02f, Color::Hex(0xDCCB92)},
                                 {0.035f, -0.02f, Color::Hex(0x3B6F80)},
                                 {-0.01f, -0.14f, Color::Hex(0xB5E8EC)},
                                 {.outer = -0.12f, .tile = "village_water"}});
  water->material = Material("VillageWater");
  for (const Prop& decal : plan.decals) AddDecal(ground, decal);
  for (const Quarter& quarter : plan.quarters) {
    for (const Site& site : quarter.sites) AddSiteShade(ground, plan, site);
  }
}

}  // namespace Village
