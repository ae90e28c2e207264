// Where everything in the village stands: assets/data/village.json, read once. A place is (x, z) in the
// world; the file gives them from the spot where the heroine first arrives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/geometry.h"

namespace Village {

// The camera never turns, so a flat thing that is tilted once faces it for good.
inline constexpr Vec3 kTowardsCamera{0, 1.35f, -1};

inline Vec3 OnGround(Vec2 place) { return {place.x, 0, place.y}; }

struct Site {
  // For Village::AddMapObject, with one of the buildings' drawings.
  float Scale() const;

  std::string task;  // "TASK_WELL"
  Vec2 place;
  float size = 0;  // The width of its drawing, in world units.
};

struct Quarter {
  std::string name;
  Vec2 origin;  // The place of its primary task.
  std::string primaryTask;
  std::vector<Site> sites;
  Vec2 statue;
  // The name of its FogOfWar object, and the task that opens it. Both are empty for the first quarter.
  std::string fog;
  std::string openedBy;
};

// A path or a water, as a line of varying width with round ends.
struct Stroke {
  struct Point {
    Vec2 place;
    float radius = 0;
  };

  // Negative inside.
  float DistanceTo(Vec2 place) const;

  std::vector<Point> points;  // Close together, along a smooth curve.
};

struct Prop {
  std::string sprite;
  Vec2 place;
  float scale = 1;
};

struct Villager {
  std::string name;
  std::string figure;
  Vec2 place;
  float height = 1;
  float speed = 1;
  int kind = 0;  // Of AIWanderer::NPCTypes.
  bool hops = false;
  bool staysOnScreen = false;
};

// Somewhere that those kinds of villager like to stroll to.
struct Haunt {
  Prop prop;
  std::vector<int> kinds;
};

struct Plan {
  static const Plan& Shipped();

  // Throws for a task that has none.
  const Site& SiteOf(std::string_view task) const;
  // Below 1 in the clearing, and growing into the wood.
  float Woodedness(Vec2 place) const;

  Rect page;  // What the player may scroll over.
  Rect land;  // All that can be seen from there.
  std::vector<Quarter> quarters;
  std::vector<Stroke> paths;
  std::vector<Stroke> waters;
  std::vector<Prop> decals;  // Flat on the ground.
  std::vector<Prop> props;
  std::vector<Prop> lanterns;
  std::vector<Haunt> haunts;
  Villager heroine;
  std::vector<Villager> villagers;
};

}  // namespace Village
