/*
 * Sets the planned props at their exact places, then fills the land around them with trees,
 * undergrowth, meadow plants and bankside growth. A Gardener first notes the ground already in
 * use; Sow then walks a loose grid once per group of species and asks a rule whether each place
 * suits. The rules combine Woodedness, which is 1 at a glade's edge, with the room left beside
 * paths, waters and standing things. One random source with a fixed seed serves scatter, thinning
 * and choice, so the layout repeats, but reordering the sowings or their tests reshuffles what
 * follows.
 */
#include <algorithm>
#include <array>

#include "content/village/ground.h"
#include "content/village/map_pieces.h"
#include "platform/random/random_source.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"

namespace Village {
namespace {

struct Species {
  const char* sprite;
  // The middle of a range: Plant varies it by up to a tenth either way.
  float scale;
};

// A species that is listed twice is twice as common.
constexpr std::array<Species, 10> kTrees{{{"village_tree_round", 0.92f},
                                          {"village_tree_round", 0.8f},
                                          {"village_tree_deep", 0.95f},
                                          {"village_tree_deep", 0.85f},
                                          {"village_tree_pine", 0.9f},
                                          {"village_tree_pine", 0.78f},
                                          {"village_tree_poplar", 0.8f},
                                          {"village_tree_round", 0.72f},
                                          {"village_tree_gold", 0.82f},
                                          {"village_tree_blossom", 0.75f}}};
constexpr std::array<Species, 7> kUndergrowth{{{"village_shrub", 0.55f},
                                               {"village_shrub", 0.45f},
                                               {"village_shrub", 0.62f},
                                               {"village_rose_bush", 0.36f},
                                               {"village_fern", 0.34f},
                                               {"village_rock", 0.36f},
                                               {"village_toadstools", 0.34f}}};
// Half of the entries are tufts, so flowers make up about half of the meadow.
constexpr std::array<Species, 6> kMeadow{{{"village_tuft", 0.5f},
                                          {"village_tuft", 0.4f},
                                          {"village_tuft", 0.6f},
                                          {"village_posy_white", 0.56f},
                                          {"village_posy_pink", 0.56f},
                                          {"village_posy_blue", 0.56f}}};
constexpr std::array<Species, 3> kBankside{
    {{"village_reeds", 0.34f}, {"village_reeds", 0.28f}, {"village_rock", 0.24f}}};

// Negative inside a stroke. With no strokes it is the largest float, so every place counts as
// clear of them and none as bankside.
float DistanceToAny(const std::vector<Stroke>& strokes, Vec2 place) {
  float nearest = std::numeric_limits<float>::max();
  for (const Stroke& stroke : strokes) nearest = std::min(nearest, stroke.DistanceTo(place));
  return nearest;
}

class Gardener {
 public:
  Gardener(Node parent, const Plan& plan) : _parent(parent), _plan(plan) {
    constexpr float kStatueRoom = 0.9f;
    constexpr float kPropRoom = 0.55f;
    for (const Quarter& quarter : plan.quarters) {
      // A site of size 5 gets a disc of radius 2.3 centred 1 unit further back, the way buildings
      // lean, so plants may come closer in front than behind.
      for (const Site& site : quarter.sites)
        _taken.points.push_back({site.place + Vec2(0, site.size / 5), site.size * 0.46f});
      _taken.points.push_back({quarter.statue, kStatueRoom});
    }
    for (const Prop& prop : plan.props) _taken.points.push_back({prop.place, kPropRoom});
    for (const Prop& lantern : plan.lanterns) _taken.points.push_back({lantern.place, kPropRoom / 2});
    for (const Haunt& haunt : plan.haunts) _taken.points.push_back({haunt.prop.place, kPropRoom});
  }

  // Tries one place in each cell of a staggered grid.
  void Sow(const auto& species, Vec2 spacing, auto suits) {
    // Counted in cells, not world units. Two neighbours in a row can each move 0.3 towards the
    // other, which still leaves 0.4 of a cell between them.
    constexpr float kScatter = 0.3f;
    // The conversion drops the fraction, so a strip narrower than one cell can be left over at the
    // far edges.
    const glm::ivec2 cells(_plan.land.Size() / spacing);
    for (int row = 0; row < cells.y; ++row) {
      for (int column = 0; column < cells.x; ++column) {
        const Vec2 cell =
            Vec2(column, row) + Vec2(row % 2 ? 0.5f : 0, 0) + _chance.InsideUnitCircle() * kScatter;
        const Vec2 place = _plan.land.min + cell * spacing;
        if (suits(place)) Plant(_chance.Pick(species), place);
      }
    }
  }

  // Sown plants are not added to _taken, so a later sowing may stand among an earlier one.
  bool IsClear(Vec2 place, float room) const {
    return _taken.DistanceTo(place) > room && DistanceToAny(_plan.paths, place) > room &&
           DistanceToAny(_plan.waters, place) > room;
  }

  // Each call draws a number. A rule that calls it after another test draws only where that test
  // passed, so swapping the two changes the whole layout from there on.
  bool ByChance(float share) { return _chance.Value() < share; }

 private:
  void Plant(const Species& species, Vec2 place) {
    const float scale = species.scale * _chance.Range(0.9f, 1.1f);
    AddScenery(_parent, {species.sprite, place, scale});
  }

  Node _parent;
  const Plan& _plan;
  // A Stroke is used only for its DistanceTo, which treats the points as separate discs; these are
  // never joined into a line.
  Stroke _taken;  // The discs on which something already stands.
  MersenneTwister _chance{11};
};

}  // namespace

void AddPlants(Node parent, const Plan& plan) {
  const Node plants = parent->AddChild("Plants");
  for (const Prop& prop : plan.props) AddScenery(plants, prop);

  Gardener gardener(plants, plan);
  // A tree hides the ground behind it, so there must be room for its crown as well.
  gardener.Sow(kTrees, {1.95f, 1.95f}, [&](Vec2 place) {
    // The trunk must stand outside every glade, while the crown may reach slightly into one, down
    // to 0.92.
    const Vec2 crown = place + Vec2(0, 1.9f);
    return plan.Woodedness(place) > 1 && plan.Woodedness(crown) > 0.92f && gardener.IsClear(place, 0.45f) &&
           gardener.IsClear(crown, 0.1f);
  });
  // A belt across the glade's edge: straight sideways from the middle of a lone glade, whose
  // radius there is 4.9, it runs from about 3 to 6.1 units.
  gardener.Sow(kUndergrowth, {1.2f, 1.2f}, [&](Vec2 place) {
    const float woodedness = plan.Woodedness(place);
    return woodedness > 0.62f && woodedness < 1.25f && gardener.ByChance(0.55f) &&
           gardener.IsClear(place, 0.55f);
  });
  gardener.Sow(kMeadow, {0.72f, 0.72f}, [&](Vec2 place) {
    return plan.Woodedness(place) < 1.15f && gardener.ByChance(0.5f) && gardener.IsClear(place, 0.22f);
  });
  // Together with the room asked of IsClear, this leaves a strip from 0.12 to 0.34 outside the
  // water's edge.
  gardener.Sow(kBankside, {0.8f, 0.8f}, [&](Vec2 place) {
    return plan.Woodedness(place) < 1.3f && DistanceToAny(plan.waters, place) < 0.34f &&
           gardener.ByChance(0.55f) && gardener.IsClear(place, 0.12f);
  });
}

}  // namespace Village
