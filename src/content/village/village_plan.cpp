/*
 * Reads the village plan from JSON and answers questions about it: where a task's site is, how far
 * a place lies from a stroke, and how deep in the wood it is. Plan::Shipped parses the file on
 * first use and keeps the result; the Reader exists only during that call. Places in the file are
 * relative to its origin entry, which Reader adds, so the Plan holds map coordinates. Paths and
 * waters are smoothed from knots into closely spaced points, on which both painting and distances
 * rely.
 */
#include "content/village/village_plan.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/util/interpolate.h"
#include "platform/data/json.h"
#include "platform/device/content_folder.h"

namespace Village {
namespace {

// The answer when there is nothing to measure to, so an empty stroke or a plan without quarters
// reads as very far away.
constexpr float kFar = std::numeric_limits<float>::max();

// Each quarter's glade is an ellipse, a little behind its origin because buildings lean that way.
constexpr Vec2 kGladeRadii{4.9f, 7.2f};
constexpr Vec2 kGladeShift{0, 1};

template <class Read>
auto ReadAll(const Json& list, Read read) {
  // The element type is whatever read returns; decltype does not call it.
  std::vector<decltype(read(list))> all;
  for (const Json& item : list.Items()) all.push_back(read(item));
  return all;
}

Stroke Smoothed(const std::vector<Vec3>& knots) {
  constexpr float kSpacing = 0.3f;
  const int last = static_cast<int>(knots.size()) - 1;
  // Clamping repeats the end knots, which gives the first and last stretch the outer neighbours
  // the curve needs.
  const auto knot = [&](int index) { return knots.at(static_cast<std::size_t>(std::clamp(index, 0, last))); };

  Stroke stroke;
  const auto add = [&](Vec3 point) { stroke.points.push_back({Vec2(point), point.z}); };
  for (int i = 0; i < last; ++i) {
    // Knots 1 unit apart with equal radius get 4 steps, 0 to 3; the next stretch adds its own
    // start, and the last knot is added after the loop, so no point is doubled. Radius is the
    // third coordinate, so it is smoothed too, and a change of width can add steps. Two equal
    // knots give none.
    const float steps = std::ceil(glm::distance(knot(i), knot(i + 1)) / kSpacing);
    for (float step = 0; step < steps; ++step) {
      add(Interpolate::CatmullRom(knot(i - 1), knot(i), knot(i + 1), knot(i + 2), step, steps));
    }
  }
  add(knot(last));
  return stroke;
}

class Reader {
 public:
  // Read with Pair, because Place would add the origin that is only now being set. The file is
  // kept by reference and must outlive the Reader.
  explicit Reader(const Json& file) : _file(file), _origin(Pair(file["origin"])) {}

  Plan Read() const {
    const auto stroke = [this](const Json& knots) { return ReadStroke(knots); };
    const auto prop = [this](const Json& item) { return ReadProp(item); };
    return {
        .page = Area(_file["page"]),
        .land = Area(_file["land"]),
        .quarters = ReadAll(_file["quarters"], [this](const Json& item) { return ReadQuarter(item); }),
        .paths = ReadAll(_file["paths"], stroke),
        .waters = ReadAll(_file["waters"], stroke),
        .decals = ReadAll(_file["decals"], prop),
        .props = ReadAll(_file["props"], prop),
        .lanterns = ReadAll(_file["lanterns"], prop),
        .haunts = ReadAll(_file["haunts"], [this](const Json& item) { return ReadHaunt(item); }),
        .heroine = ReadVillager(_file["heroine"]),
        .villagers = ReadAll(_file["villagers"], [this](const Json& item) { return ReadVillager(item); })};
  }

 private:
  static float Number(const Json& list, std::size_t index, float fallback = 0) {
    return list[index].AsFloat(fallback);
  }
  static Vec2 Pair(const Json& list, std::size_t first = 0) {
    return {Number(list, first), Number(list, first + 1)};
  }
  Vec2 Place(const Json& list, std::size_t first = 0) const { return _origin + Pair(list, first); }
  // Two corners, not a corner and a size: with origin (10, 5), [-3, -2, 3, 4] is the area from (7,
  // 3) to (13, 9).
  Rect Area(const Json& list) const { return {Place(list), Place(list, 2)}; }

  // [[x, z, radius], ...]
  Stroke ReadStroke(const Json& knots) const {
    return Smoothed(ReadAll(knots, [this](const Json& knot) { return Vec3(Place(knot), Number(knot, 2)); }));
  }

  // [sprite, x, z, scale]; a negative scale mirrors it.
  Prop ReadProp(const Json& item) const {
    return {item[std::size_t{0}].AsString(), Place(item, 1), Number(item, 3, 1)};
  }

  Haunt ReadHaunt(const Json& item) const {
    return {ReadProp(item["prop"]), ReadAll(item["kinds"], [](const Json& kind) { return kind.AsInt(); })};
  }

  Quarter ReadQuarter(const Json& item) const {
    Quarter quarter{.name = item["name"].AsString(),
                    .primaryTask = item["primaryTask"].AsString(),
                    .statue = Place(item["statue"]),
                    .fog = item["fog"].AsString(),
                    .openedBy = item["openedBy"].AsString()};
    // The quarter's origin is the site of its primary task, so primaryTask has to be a key in
    // sites. Glades and fog are both measured from that origin.
    for (const auto& [task, site] : item["sites"].Members()) {
      quarter.sites.push_back({task, Place(site["at"]), site["size"].AsFloat()});
      if (task == quarter.primaryTask) quarter.origin = quarter.sites.back().place;
    }
    return quarter;
  }

  Villager ReadVillager(const Json& item) const {
    return {.name = item["name"].AsString(),
            .figure = item["figure"].AsString(),
            .place = Place(item["at"]),
            .height = item["height"].AsFloat(1),
            .speed = item["speed"].AsFloat(1),
            .kind = item["kind"].AsInt(),
            .hops = item["hops"].AsBool(),
            .staysOnScreen = item["staysOnScreen"].AsBool()};
  }

  const Json& _file;
  Vec2 _origin;
};

}  // namespace

float Site::Scale() const {
  // At scale 1 a building counts as this wide, so a size of 5.1 gives a scale of 1.5.
  constexpr float kDrawnWidth = 3.4f;
  return size / kDrawnWidth;
}

// Measured to the edge of the nearest disc, and negative inside: with radius 2 at (0, 0), the
// place (3, 4) gives 3 and (0, 1) gives -1. The points must be close together for the discs to act
// as one band.
float Stroke::DistanceTo(Vec2 place) const {
  float nearest = kFar;
  for (const Point& point : points) {
    const float x = point.place.x - place.x;
    const float z = point.place.y - place.y;
    nearest = std::min(nearest, std::sqrt(x * x + z * z) - point.radius);
  }
  return nearest;
}

const Plan& Plan::Shipped() {
  // If reading throws, nothing is kept and the next call tries again. The parsed JSON is a
  // temporary that lasts to the end of this statement, which covers the Reader's reference to it.
  static const Plan plan = Reader(ContentFolder::ReadJson("data/village.json").value()).Read();
  return plan;
}

// The reference points into the plan and lasts only as long as it does. An unknown task throws
// instead of yielding an empty site.
const Site& Plan::SiteOf(std::string_view task) const {
  for (const Quarter& quarter : quarters) {
    const auto site = std::ranges::find(quarter.sites, task, &Site::task);
    if (site != quarter.sites.end()) return *site;
  }
  throw std::out_of_range("The village has no site for " + std::string(task));
}

// A ratio, not a distance: 0 in the middle of a glade, 1 on its edge, more beyond. For an origin
// of (0, 0) the middle is (0, 1), so (0, -2.6) gives 3.6 / 7.2 = 0.5. The smallest value wins, so
// overlapping glades merge.
float Plan::Woodedness(Vec2 place) const {
  float least = kFar;
  for (const Quarter& quarter : quarters) {
    least = std::min(least, glm::length((place - quarter.origin - kGladeShift) / kGladeRadii));
  }
  return least;
}

}  // namespace Village
