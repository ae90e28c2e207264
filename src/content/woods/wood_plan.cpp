/*
 * Reads a wood from its JSON file and turns rows of x values into curves that give a point for any
 * z. Load fills the plain fields by name, then ReadArea adds each area's courses and colours. A
 * missing file or an area without a path throws, so a loaded path can be used unchecked, while a
 * stream must be asked whether it exists.
 */
#include "content/woods/wood_plan.h"

#include <stdexcept>

#include "core/extensions/text.h"
#include "core/util/interpolate.h"
#include "map/paths/polyline.h"
#include "platform/data/record.h"
#include "platform/device/content_folder.h"
#include "platform/math/scalars.h"

// The names listed here are the ones looked up in the file. Courses and colours are left out
// because ReadArea converts them itself.
BOOST_DESCRIBE_STRUCT(Feature, (), (name, side, z, scale))
BOOST_DESCRIBE_STRUCT(AreaPlan, (), (name, seed, waves, points, landmark, props, verge, undergrowth, trees))
BOOST_DESCRIBE_STRUCT(WoodPlan, (), (music, ground, path, stream, distance, trunk, canopy, lamps, visibility))

namespace {

// "F6EBD0"
Color ReadColour(const Json& json) {
  return Color::Hex(static_cast<std::uint32_t>(std::stoul(json.AsString("FFFFFF"), nullptr, 16)));
}

Course ReadCourse(const Json& json) {
  Course course;
  for (const Json& x : json.Items()) {
    // The z comes from the place in the list: the third x lies at 12.
    course.points.emplace_back(x.AsFloat(), 0, static_cast<float>(course.points.size()) * Course::kSpacing);
  }
  return course;
}

AreaPlan ReadArea(const Json& json) {
  auto area = FromJson<AreaPlan>(json);
  area.path = ReadCourse(json["path"]);
  area.stream = ReadCourse(json["stream"]);
  area.sky = ReadColour(json["sky"]);
  area.mist = ReadColour(json["mist"]);
  area.light = ReadColour(json["light"]);
  area.groundTint = ReadColour(json["groundTint"]);
  area.motes = ReadColour(json["motes"]);
  if (!area.path.Exists()) throw std::runtime_error("The area " + area.name + " has no path");
  return area;
}

}  // namespace

Vec3 Course::At(float z, float toTheRight) const {
  // At z = 15 this is 2.5, half way from point 2 to point 3.
  const float along = Math::Clamp(z, 0, Length()) / kSpacing;
  const int passed = Math::FloorToInt(along);
  const auto point = [&](int ahead) { return Vantu::Polyline::PointAt(points, passed + ahead); };
  const float x =
      Interpolate::CatmullRom(point(-1), point(0), point(1), point(2), along - static_cast<float>(passed), 1)
          .x;
  // The z goes back unclamped, while x was taken within the ends. That is what carries the line
  // straight on.
  return {x + toTheRight, 0, z};
}

// Taken over 4 units, which evens out small bends.
Vec3 Course::Direction(float z) const { return Vantu::Heading(At(z - 2), At(z + 2)); }

WoodPlan WoodPlan::Load(std::string_view location) {
  const std::string file = "data/woods/" + Extensions::ToLower(location) + ".json";
  const std::optional<Json> json = ContentFolder::ReadJson(file);
  if (!json) throw std::runtime_error("Cannot read " + file);

  auto wood = FromJson<WoodPlan>(*json);
  for (const Json& area : (*json)["areas"].Items()) wood.areas.push_back(ReadArea(area));
  return wood;
}
