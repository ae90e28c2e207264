// All that stands in an area. It is scattered by the area's own seed, so a place always looks the same.

#include <algorithm>

#include "content/woods/scenery.h"
#include "core/extensions/lists.h"
#include "platform/math/lines.h"
#include "platform/math/scalars.h"
#include "platform/particles/particle_settings.h"
#include "platform/random/random_source.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/painter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_object.h"

namespace {

// A cut-out that is not drawn beyond its reach: pixels are the cost, and far away most are covered anyway.
class CutOut final : public SpriteRenderer {
 public:
  void Draw(Painter& painter) override {
    constexpr float kFadeShare = 0.15f;
    // Depth along the view and not the straight distance, so things at the side of the screen fade
    // together with those in the middle.
    const float distance = glm::dot(Object()->Position() - painter.View().position, painter.View().forward);
    // The ends are given in reverse: with a reach of 20 the picture is solid up to 17, half clear
    // at 18.5 and gone at 20. This overwrites the alpha on each draw, so an alpha set elsewhere
    // does not last.
    color.a = Math::InverseLerp(reach, reach * (1 - kFadeShare), distance);
    if (color.a > 0) SpriteRenderer::Draw(painter);
  }

  // Set by Stand for each cut-out. At 0 there would be no span to fade over.
  float reach = 0;
};

// One depth of planting, on both sides of the path.
struct Bed {
  Between fromPath;
  Between scale;
  // The usual step in z. Fill stretches or shrinks it by 0.6 to 1.4, so the verge's 0.6 becomes
  // 0.36 to 0.84.
  float spacing;
  float reach;
  // The room that it leaves beside a wave, and beside the view of the landmark.
  float clearOfWaves = 0;
  // For both of these 0 switches the check off, since no distance is less than 0.
  float clearOfView = 0;
};

constexpr Bed kVerge{{1.25f, 2.6f}, {0.28f, 0.48f}, 0.6f, 20, 2.1f};
constexpr Bed kUndergrowth{{2.9f, 5.5f}, {0.6f, 0.95f}, 1.7f, 28, 3.4f};
constexpr Bed kThicket{{6.5f, 12}, {1.1f, 1.6f}, 3.2f, 36};
// The 0 lets trees stand close to a wave, while 4.2 keeps them out of the line of sight to the
// landmark.
constexpr Bed kNearTrees{{4.6f, 7.5f}, {0.85f, 1.15f}, 4.8f, 42, 0, 4.2f};
constexpr Bed kFarTrees{{9, 21}, {1.1f, 1.5f}, 5, 42, 0, 6};

// Plants one area and is then thrown away. It only refers to the two plans, so they must outlive
// it. All random choices come from one generator in turn, so one draw more or less shifts
// everything scattered after it.
class Gardener {
 public:
  Gardener(Node area, const WoodPlan& wood, const AreaPlan& plan)
      : _wood(wood), _plan(plan), _chance(plan.seed), _parent(area->AddChild("Plants")) {
    _parent->SetLayer(Layer::Terrain);
    // One mesh holds the shadows of all plants and another all the glows, so a plant adds a patch
    // here and no object of its own for it.
    _shadows = _parent->Add<MeshRenderer>();
    _shadows->order = DrawOrder::kShadows - 2;
    _glows = _parent->Add<MeshRenderer>();
    _glows->order = DrawOrder::kShadows - 1;
    _glows->material = Material::Additive();
  }

  void PlantAll() {
    RaiseLandmark();
    for (const Feature& prop : _plan.props) Plant(prop.name, PlaceOf(prop), prop.scale, kThicket.reach);
    for (const float wave : _plan.waves) Frame(wave);
    // From here on the generator is used, so the sequence of these calls is part of how an area
    // looks. The thicket reuses the undergrowth at a larger scale, and the trees continue past the
    // end of the path to close the view.
    Fill(kVerge, _plan.verge, _plan.path.Length());
    Fill(kUndergrowth, _plan.undergrowth, _plan.path.Length());
    Fill(kThicket, _plan.undergrowth, _plan.path.Length());
    Fill(kNearTrees, _plan.trees, _plan.path.Length() + 12);
    Fill(kFarTrees, _plan.trees, _plan.path.Length() + 20);
  }

 private:
  Vec3 PlaceOf(const Feature& feature) const { return _plan.path.At(feature.z, feature.side); }

  // Puts up the picture alone, with nothing on the ground below. Frame uses it directly for
  // boughs, which hang in the air. A missing sprite is noted and the object remains.
  Ref<CutOut> Stand(const std::string& name, Vec3 position, float scale, float reach) {
    const Node object = _parent->AddChild(name);
    object->SetPosition(position);
    object->SetLocalScale(scale);
    const auto picture = object->Add<CutOut>();
    picture->sprite = Sprite::Find(name);
    picture->billboard = Billboard::Upright;
    picture->reach = reach;
    if (!picture->sprite) Resources::NoteMissing("sprite", name);
    return picture;
  }

  Ref<CutOut> Plant(const std::string& name, Vec3 position, float scale, float reach) {
    constexpr Color kShadow = Color::Hex(0x2B1B3D, 0.3f);
    const auto picture = Stand(name, position, scale, reach);
    // From pixels to world units: 300 pixels at 100 to the unit and a scale of 0.5 are 1.5 wide.
    const float width = picture->sprite.size.x / picture->pixelsPerUnit * scale;
    // A lamp gets a glow in place of a shadow. Plants up to 1.2 wide get neither, which spares a
    // patch for every small tuft of the verge.
    if (Extensions::Contains(_wood.lamps, name)) {
      AddPatch(_glows->mesh, position, Vec2(width), _plan.motes.WithAlpha(0.22f));
    } else if (width > 1.2f) {
      AddPatch(_shadows->mesh, position, {width * 0.5f, width * 0.22f}, kShadow);
    }
    return picture;
  }

  // It takes less of the mist than its distance calls for, to draw the party on from the start.
  void RaiseLandmark() {
    constexpr float kAlwaysInReach = 200;
    constexpr float kHaze = 0.2f;
    const auto landmark =
        Plant(_plan.landmark.name, PlaceOf(_plan.landmark), _plan.landmark.scale, kAlwaysInReach);
    // The mist is switched off here and replaced by a fixed fifth of its colour, whatever the
    // distance.
    landmark->fogged = false;
    landmark->material.SetColor("_TintColor", _plan.mist);
    landmark->material.SetFloat("_TintFactor", kHaze);
  }

  // A tall trunk to each side of a wave, with boughs that hang in over it like the border of a stage.
  void Frame(float wave) {
    constexpr float kBeyondWave = 4.2f;
    // Short of the next wave's frame, which would hide the landmark.
    constexpr float kReach = 20;
    for (const float side : {-1.f, 1.f}) {
      // The two sides are staggered: for a wave at 20 the left trunk stands near 23.8 and the
      // right one near 24.6.
      const float z = wave + kBeyondWave + side * 0.4f;
      // The heading of the path, turned a quarter about the vertical, points to the right, and the
      // side makes it left or right. The frame thus stays square to the path in a bend.
      const Vec3 across = Math::Euler(0, 90, 0) * _plan.path.Direction(wave - 2) * side;
      const Vec3 centre = _plan.path.At(wave) + _plan.path.Direction(wave - 2) * (z - wave);
      Plant(_wood.trunk, centre + across * 3.5f, 0.72f, kReach)->flipX = side > 0;
      // Hangs a little nearer the camera than its trunk, so that it covers the top, and at 5.75 or
      // 6.05 so that the two sides do not match.
      const Vec3 bough = centre + across * 2.9f + Vec3(0, 5.9f + side * 0.15f, -0.3f);
      Stand(_wood.canopy, bough, 1, kReach)->flipX = side > 0;
    }
  }

  void Fill(const Bed& bed, const AreaPlan::Sprites& sprites, float endsAt) {
    if (sprites.empty()) return;
    for (const float side : {-1.f, 1.f}) {
      for (float z = 1; z < endsAt; z += bed.spacing * _chance.Range(0.6f, 1.4f)) {
        const Vec3 position = _plan.path.At(z, side * Draw(bed.fromPath));
        // The position has used up its draws by now, but a refused spot skips those for name,
        // scale and flip. Moving a wave or a prop can therefore change the plants that follow.
        if (!IsFree(position, bed)) continue;
        const std::string& name = _chance.Pick(sprites);
        const auto picture = Plant(name, position, Draw(bed.scale), bed.reach);
        picture->flipX = _chance.Range(0, 2) == 0;
      }
    }
  }

  bool IsFree(Vec3 position, const Bed& bed) const {
    constexpr float kBank = 1.7f;
    constexpr float kElbowRoom = 1.2f;
    const Vec3 landmark = PlaceOf(_plan.landmark);

    const auto offLine = [position](Vec3 from, Vec3 to) {
      return glm::distance(position, Math::ClosestPointOnLine(from, to, position));
    };
    const auto inTheWay = [&](float wave) {
      // Keeps a lane open from where the party stops to the landmark. For a wave at 20 the lane
      // starts at 15.5, but only plants beyond 25 and in front of the landmark are tested.
      const bool hidesLandmark = position.z > wave + 5 && position.z < landmark.z &&
                                 offLine(_plan.path.At(wave - kFightingDistance), landmark) < bed.clearOfView;
      // The ground from the wave to 3 behind it is kept clear, so that no plant stands among the
      // enemies.
      return hidesLandmark || offLine(_plan.path.At(wave), _plan.path.At(wave + 3)) < bed.clearOfWaves;
    };
    const auto crowds = [&](const Feature& prop) {
      // Measured between the centres, so a large prop gets no more room than a small one.
      return glm::distance(position, PlaceOf(prop)) < kElbowRoom;
    };
    // Measured along x at the plant's own z. The bank is a little less than half of the stream's
    // width of 3.8, so plants may overlap its very edge.
    const bool wet = _plan.stream.Exists() && std::abs(position.x - _plan.stream.At(position.z).x) < kBank;
    return !wet && std::ranges::none_of(_plan.waves, inTheWay) && std::ranges::none_of(_plan.props, crowds);
  }

  float Draw(Between range) { return _chance.Range(range.low, range.high); }

  const WoodPlan& _wood;
  const AreaPlan& _plan;
  MersenneTwister _chance;
  Node _parent;
  Ref<MeshRenderer> _shadows, _glows;
};

}  // namespace

void AddPlants(Node area, const WoodPlan& wood, const AreaPlan& plan) {
  Gardener(area, wood, plan).PlantAll();
}
