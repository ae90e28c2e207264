// A wood and its areas, as assets/data/woods/ describes them. Every path runs up the z axis from the origin.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vectors.h"

// A line up the wood, given by its x at every kSpacing of z.
struct Course {
  // Near enough for neighbouring path nodes to link, and too far for the next but one.
  static constexpr float kSpacing = 6;

  bool Exists() const { return points.size() > 1; }
  float Length() const { return points.back().z; }
  // On the ground. Beyond its ends it runs straight on.
  Vec3 At(float z, float toTheRight = 0) const;
  Vec3 Direction(float z) const;

  std::vector<Vec3> points;
};

// Something put in by hand, beside the path.
struct Feature {
  std::string name;
  float side = 0;
  float z = 0;
  float scale = 1;
};

struct AreaPlan {
  using Sprites = std::vector<std::string>;

  std::string name;
  std::uint32_t seed = 0;

  Course path;
  Course stream;
  // The z of each wave.
  std::vector<float> waves;
  // Named places that scripts look for.
  std::vector<Feature> points;

  Feature landmark;
  std::vector<Feature> props;
  // Scattered from the path outwards. A name given twice is twice as common.
  Sprites verge, undergrowth, trees;

  Color sky, mist, light, groundTint, motes;
};

struct WoodPlan {
  // Throws when there is no such wood.
  static WoodPlan Load(std::string_view location);

  std::string music;
  // Sprites.
  std::string ground, path, stream, distance, trunk, canopy;
  // The sprites that cast a pool of light.
  std::vector<std::string> lamps;
  // How far one can see.
  float visibility = 50;
  std::vector<AreaPlan> areas;
};
