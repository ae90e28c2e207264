// Mist, sky, the far trees, shafts of light and what drifts in them.

#include "content/woods/scenery.h"
#include "platform/math/scalars.h"
#include "platform/particles/particle_system.h"
#include "platform/render/atmosphere.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/painter.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"

namespace {

// A band of the horizon that lies ahead of the camera. It travels with it, and so never comes nearer.
class Horizon final : public Drawable {
 public:
  // One rim of a band. Its height is measured from the ground, and the colours of the two rims
  // blend over the strip between them.
  struct Edge {
    float height;
    Color colour;
  };

  // Builds half a ring of radius 60 around the camera, open behind it. The angle goes from 0 to
  // pi, so x runs from -60 to 60 while z stays at 0 or above: column 8 of 16 stands at (0, 60),
  // straight up the wood.
  Horizon(Edge bottom, Edge top, TexturePtr texture = {}, float repeats = 1) : _texture(std::move(texture)) {
    constexpr int kColumns = 16;
    constexpr float kRadius = 60;
    // Stops short of the top, where a repeating picture would show a line of its own foot.
    constexpr float kPictureTop = 0.99f;

    for (const auto& [edge, v] : {std::pair(bottom, 1 - kPictureTop), std::pair(top, kPictureTop)}) {
      for (int column = 0; column <= kColumns; ++column) {
        const float across = static_cast<float>(column) / kColumns;
        const float angle = across * Math::kPi;
        _mesh.AddVertex({.position = {-std::cos(angle) * kRadius, edge.height, std::sin(angle) * kRadius},
                         .color = edge.colour,
                         .uv = {across * repeats, v}});
      }
    }
    // Counts cells and not vertices: 16 columns need the 17 vertices laid in each row, because the
    // last closes the final cell.
    _mesh.JoinGrid(kColumns, 1);
  }

  // The mesh follows the camera in x and z only. Height is left out, so a camera that rises sees
  // the bands sink as a real horizon would, and nothing turns with the view.
  void Draw(Painter& painter) override {
    Mat4 withCamera(1);
    withCamera[3] = {painter.View().position.x, 0, painter.View().position.z, 1};
    painter.Draw(_mesh, withCamera, {.texture = _texture.get()});
  }

 private:
  TexturePtr _texture;
  Mesh _mesh;
};

void AddHorizon(Node area, const WoodPlan& wood, const AreaPlan& plan) {
  const Node horizon = area->AddChild("Horizon");
  horizon->SetLayer(Layer::Terrain);
  // Each band takes the next number, so the sequence of the calls below decides how they stack.
  int order = DrawOrder::kBackdrop;
  const auto band = [&](Horizon::Edge bottom, Horizon::Edge top, TexturePtr texture = {}, float repeats = 1) {
    horizon->Add<Horizon>(bottom, top, std::move(texture), repeats)->order = order++;
  };

  // The two bands of sky meet at height 30 in one colour, which hides the seam. The top rim, 200
  // up and 60 away, is about 209 from the ground at the camera, within the far plane of 250 that
  // DressCamera sets.
  band({8, plan.mist}, {30, plan.sky});
  band({30, plan.sky}, {200, plan.sky});
  // The far trees are nearly clear at the foot and nearly solid at the top, so they rise out of
  // the mist. The picture repeats 4 times over the half ring.
  band({0, Color::White().WithAlpha(0.1f)}, {17, Color::White().WithAlpha(0.9f)},
       Sprite::Find(wood.distance).texture, 4);
}

// A slanting beam, brightest half way down, on the far side of each wave.
void AddSunbeams(Node area, const AreaPlan& plan) {
  constexpr float kBeyondWave = 5;
  constexpr float kHeight = 9;
  constexpr float kSlant = 3.2f;

  for (const float wave : plan.waves) {
    const Node object = area->AddChild("Sunbeams");
    object->SetLayer(Layer::Terrain);
    object->SetPosition(plan.path.At(wave + kBeyondWave));
    const auto beams = object->Add<MeshRenderer>();
    beams->material = Material::Additive();
    beams->lit = false;

    // The second number is half of a beam's width. The first beam covers x from -2.5 to -0.7 at
    // its foot, and the slant moves its top 3.2 to the right.
    for (const auto& [x, width] : {std::pair(-1.6f, 0.9f), std::pair(0.1f, 0.4f), std::pair(1.3f, 0.7f)}) {
      for (const float up : {0.f, 0.45f, 1.f}) {
        for (const float side : {-1.f, 0.f, 1.f}) {
          // Of the nine vertices only this one has any strength, so the beam fades out towards all
          // its edges. The height is compared with the very literal in the loop above, so the two
          // must change together.
          const bool middle = side == 0 && up == 0.45f;
          beams->mesh.AddVertex({.position = {x + side * width + up * kSlant, up * kHeight, 0},
                                 .color = plan.light.WithAlpha(middle ? 0.2f : 0)});
        }
      }
      beams->mesh.JoinGrid(2, 2);
    }
  }
}

// Enemies take their tint from the lights above them.
void AddLamps(Node area, const AreaPlan& plan) {
  for (const float wave : plan.waves) {
    const Node object = area->AddChild("Light");
    object->SetPosition(plan.path.At(wave) + Axis::Up * 7.f);
    object->SetEuler({90, 0, 0});
    const auto light = object->Add<Light>();
    light->type = LightType::Spot;
    light->color = plan.light;
    // Twice the height of the lamp, so the light reaches well past the ground below it.
    light->range = 14;
    light->spotAngle = 45;
    light->intensity = 3;
  }
}

void AddMotes(Node area, const AreaPlan& plan) {
  const Node object = area->AddChild("Motes");
  // Centred half way along the path, so that a box as long as the path covers it from end to end.
  // The box stays around x = 0 and does not follow the bends. The rate is fixed too, so a longer
  // area has thinner motes: 34 a second living about 6 seconds makes some 200 at a time.
  object->SetPosition({0, 1.9f, plan.path.Length() / 2});
  object->Add<ParticleSystem>()->settings = {.blend = Blend::Additive,
                                             .color = plan.motes,
                                             .size = {0.06f, 0.17f},
                                             .loop = true,
                                             .prewarm = true,
                                             .rate = 34,
                                             .lifetime = {4, 8},
                                             .area = {11, 3.4f, plan.path.Length()},
                                             .flat = false,
                                             .speed = {0.03f, 0.12f},
                                             .wander = 0.22f};
}

}  // namespace

void AddAir(Node area, const WoodPlan& wood, const AreaPlan& plan) {
  // The mist begins behind the enemies, which keeps them the boldest thing in view.
  area->Add<Atmosphere>()->settings.fog = {
      .enabled = true, .color = plan.mist, .start = kFightingDistance + 1, .end = wood.visibility};
  // The lowest sky band starts in the same mist colour as the fog, so that distant ground melts
  // into the horizon without an edge.
  AddHorizon(area, wood, plan);
  AddSunbeams(area, plan);
  AddLamps(area, plan);
  AddMotes(area, plan);
}
