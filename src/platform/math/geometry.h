// Rectangles, boxes, planes and the rays that meet them.
#pragma once

#include <optional>

#include "platform/math/vectors.h"

// y is up, so min is the bottom-left corner.
struct Rect {
  Vec2 min, max;

  static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  // (0, 0) is the bottom-left corner and (1, 1) the top-right.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

// An axis-aligned box.
struct Bounds {
  Vec3 min, max;

  static Bounds Around(Vec3 centre, Vec3 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

  Vec3 Size() const { return max - min; }
  Vec3 Centre() const { return (min + max) * 0.5f; }
  bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
  void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
};

struct Plane {
  Vec3 normal = Axis::Up;
  Vec3 point;
};

struct Ray {
  Vec3 origin;
  Vec3 direction = Axis::Forward;

  Vec3 At(float distance) const { return origin + direction * distance; }

  // Each gives the distance to the first meeting ahead of the origin, in lengths of the direction.
  std::optional<float> Hit(const Plane& plane) const;
  // 0 from inside the box.
  std::optional<float> Hit(const Bounds& box) const;
  std::optional<float> HitSphere(Vec3 centre, float radius) const;
  // From either side.
  std::optional<float> HitTriangle(Vec3 a, Vec3 b, Vec3 c) const;
};
